/*
 * Produces the spoken card names for the voice resources. SpokenCards lists every language, suit
 * and rank with its resource name, text and espeak-ng voice. Speak renders that list into Waves in
 * the same order, so index i of both belongs together. CardText builds each text from a Language
 * entry, with a special case for Czech adjective endings. Speak runs one synchronous espeak-ng
 * session, and the Collect callback appends PCM through g_collect, which points at the current
 * card's buffer only while espeak_Synth runs.
 */
#include "tools/soundgen/Voice.h"

#include <espeak-ng/speak_lib.h>
#include <stdexcept>

namespace quor::soundgen {

namespace {

// Indexed by suit 0..3 and joined with kRankParts and "Voice" into the resource name; the suit
// order matches Language::suits.
const char* const kSuitParts[4] = {"Ch", "Bu", "Kr", "Pi"}; // hearts, diamonds, clubs, spades
const char* const kRankParts[13] = {"02", "03", "04", "05", "06", "07", "08",
                                    "09", "10", "2J", "3Q", "4K", "5A"};

struct Language {
    const char* code;
    const char* voice;
    const char* suits[4];  // as the name needs them: "of hearts", "червей", "Herz", ...
    const char* ranks[13]; // 2 .. 10, jack, queen, king, ace
    // True gives suit, joiner, rank; false gives rank, joiner, suit.
    bool suitFirst;
    // Placed between the two words; empty where they are written together.
    const char* joiner;
};

const Language kLanguages[10] = {
    {"Eng",
     "en",
     {"hearts", "diamonds", "clubs", "spades"},
     {"two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "jack", "queen", "king", "ace"},
     false,
     " of "},
    {"Rus",
     "ru",
     {"червей", "бубен", "треф", "пик"},
     {"двойка", "тройка", "четвёрка", "пятёрка", "шестёрка", "семёрка", "восьмёрка", "девятка", "десятка",
      "валет", "дама", "король", "туз"},
     false,
     " "},
    {"Deu",
     "de",
     {"Herz", "Karo", "Kreuz", "Pik"},
     {"Zwei", "Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht", "Neun", "Zehn", "Bube", "Dame", "König",
      "Ass"},
     true,
     " "},
    {"Fra",
     "fr",
     {"cœur", "carreau", "trèfle", "pique"},
     {"deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "valet", "dame", "roi", "as"},
     false,
     " de "},
    {"Spa",
     "es",
     {"corazones", "diamantes", "tréboles", "picas"},
     {"dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez", "jota", "reina", "rey",
      "as"},
     false,
     " de "},
    {"Chi",
     "cmn",
     {"红桃", "方块", "梅花", "黑桃"},
     {"二", "三", "四", "五", "六", "七", "八", "九", "十", "杰克", "皇后", "国王", "爱司"},
     true,
     ""},
    {"Ita",
     "it",
     {"cuori", "quadri", "fiori", "picche"},
     {"due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "dieci", "fante", "donna", "re",
      "asso"},
     false,
     " di "},
    {"Cze",
     "cs",
     {"srdcov", "károv", "křížov", "pikov"},
     {"dvojka", "trojka", "čtyřka", "pětka", "šestka", "sedmička", "osmička", "devítka", "desítka", "kluk",
      "dáma", "král", "eso"},
     true,
     ""},
    {"Jap",
     "ja",
     {"ハート", "ダイヤ", "クラブ", "スペード"},
     {"に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう", "じゅう", "ジャック", "クイーン",
      "キング", "エース"},
     true,
     "の"},
    {"Kor",
     "ko",
     {"하트", "다이아몬드", "클로버", "스페이드"},
     {"이", "삼", "사", "오", "육", "칠", "팔", "구", "십", "잭", "퀸", "킹", "에이스"},
     true,
     " "},
};

std::string CardText(const Language& lang, int suit, int rank) {
    // Czech ignores suitFirst and joiner, and builds suit stem, then ending, then rank.
    if (std::string(lang.code) == "Cze") {
        // The suit is an adjective that agrees with the rank: "křížová dáma", "srdcový král", "pikové eso".
        const char* ending = rank == 9 || rank == 11 ? "ý " : rank == 12 ? "é " : "á ";
        return std::string(lang.suits[suit]) + ending + lang.ranks[rank];
    }
    // Example: English suit 0, rank 0 gives "two of hearts".
    return lang.suitFirst ? std::string(lang.suits[suit]) + lang.joiner + lang.ranks[rank]
                          : std::string(lang.ranks[rank]) + lang.joiner + lang.suits[suit];
}

std::vector<short>* g_collect = nullptr;

int Collect(short* wav, int count, espeak_EVENT*) {
    // Calls with a null buffer, or made while no card is being rendered, add nothing; returning 0
    // lets synthesis go on.
    if (wav && g_collect) g_collect->insert(g_collect->end(), wav, wav + count);
    return 0;
}

} // namespace

std::vector<SpokenCard> SpokenCards() {
    std::vector<SpokenCard> cards;
    for (const Language& lang : kLanguages)
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 0; rank < 13; ++rank)
                cards.push_back({std::string(kSuitParts[suit]) + kRankParts[rank] + "Voice" + lang.code,
                                 CardText(lang, suit, rank), lang.voice});
    return cards;
}

std::vector<Wave> Speak(const std::vector<SpokenCard>& cards) {
    // In synchronous mode espeak_Synth returns only after its callbacks, so pcm is complete once
    // it returns. The value returned here is the sample rate that every Wave receives.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (rate <= 0) throw std::runtime_error("espeak-ng does not start");
    espeak_SetSynthCallback(Collect);
    std::vector<Wave> waves;
    std::string voice;
    for (const SpokenCard& card : cards) {
        // Cards arrive grouped by language, so the voice changes once per language: ten times for
        // the full list.
        if (card.voice != voice) {
            if (espeak_SetVoiceByName(card.voice.c_str()) != EE_OK)
                throw std::runtime_error("espeak-ng has no voice " + card.voice);
            // Set again after each voice change.
            espeak_SetParameter(espeakRATE, 150, 0);
            voice = card.voice;
        }
        std::vector<short> pcm;
        g_collect = &pcm;
        // The length includes the terminating NUL.
        const espeak_ERROR result = espeak_Synth(card.text.c_str(), card.text.size() + 1, 0, POS_CHARACTER, 0,
                                                 espeakCHARS_UTF8, nullptr, nullptr);
        // Cleared at once, so g_collect no longer points at pcm even when the check below throws.
        g_collect = nullptr;
        if (result != EE_OK) throw std::runtime_error("espeak-ng cannot say " + card.text);
        Wave wave;
        wave.rate = rate;
        wave.samples.reserve(pcm.size());
        // Signed 16-bit samples divided by 32768 fall between −1 and just under 1.
        for (short s : pcm) wave.samples.push_back(s / 32768.0f);
        // Trimming comes first, so the fades shape the kept margins. Normalising comes last, so it
        // sets the peak of the final sound.
        TrimSilence(wave, 0.01, 0.02);
        FadeEnds(wave, 0.004);
        Normalise(wave, 0.708);
        waves.push_back(std::move(wave));
    }
    espeak_Terminate();
    return waves;
}

} // namespace quor::soundgen
