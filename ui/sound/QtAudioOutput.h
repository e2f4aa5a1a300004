#pragma once
// Sound effects and spoken names through Qt Multimedia's audio sink, one at a time.

#include <QBuffer>
#include <QPointer>

#include "ui/sound/AudioOutput.h"

class QAudioSink;

namespace quor {

class QtAudioOutput : public IAudioOutput {
  public:
    QtAudioOutput();
    ~QtAudioOutput() override;
    void PlayWave(const QByteArray& wav, const QString& name) override;
    bool HasDevice() const override;

  private:
    void Stop();

    QPointer<QAudioSink> sink_;
    QPointer<QBuffer> buffer_;
};

} // namespace quor
