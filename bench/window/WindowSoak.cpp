// The window's memory over a long evening: series of deals played through the
// window at changing window sizes, with the resident memory after every deal.
// Run by bench/window-soak.sh, never by the tests.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "storage/InitialFiles.h"
#include "storage/Settings.h"
#include "support/ModalCloser.h"
#include "support/WindowPlay.h"
#include "ui/MainWindow.h"

namespace {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int deals = argc > 1 ? std::atoi(argv[1]) : 50;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("quor-window-soak-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::remove_all(folder);
    quor::WriteInitialFiles(folder);
    quor::TSettings s = quor::DefaultSettings();
    s.SoundOn = s.MusicOn = false;
    s.Speed = 6;
    quor::SaveSettings(folder / "Quor.ini", s, false);

    quor::TForm1 window(folder);
    window.show();
    window.LeaveTitle();
    // Every modal window the deals open (the tricks window, the results) is closed with its Ok.
    quor::testing::ModalCloser closer;

    const int sizes[3] = {1, 3, 5};
    std::printf("deal size rss_kib\n");
    for (int deal = 1; deal <= deals; ++deal) {
        // A series of five deals at each size in turn.
        if ((deal - 1) % 5 == 0) {
            window.SetWindowMode(sizes[((deal - 1) / 5) % 3]);
            window.StartSeries(6, "Soak", "");
        } else {
            window.TableButton7()->click(); // "Next game"
        }
        if (!quor::testing::PlayDealThroughWindow(window)) {
            std::fprintf(stderr, "deal %d did not end\n", deal);
            return 1;
        }
        if (deal % 5 == 0) window.TableButton8()->click(); // "Exit to menu": the series is recorded
        std::printf("%d %d %ld\n", deal, window.CurrentSettings().WindowMode, ResidentKiB());
        std::fflush(stdout);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
