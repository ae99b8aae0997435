#include "events/event_words.h"

namespace events {
namespace {

const char* const moonNames[] = {"Io", "Europa", "Ganymede", "Callisto"};
const char* const moonNumerals[] = {"I", "II", "III", "IV"};

}  // namespace

std::string moonNameOf(int moon) {
    return moonNames[moon];
}

std::string phenomenonNameOf(Phenomenon phenomenon) {
    static const char* const names[] = {"transit", "shadow", "occultation", "eclipse"};
    return names[int(phenomenon)];
}

std::string codeOf(const Event& event, bool start) {
    // Ingress and egress across the disc, disappearance and reappearance behind or in it.
    static const char* const codes[][2] = {
        {"Tr.I", "Tr.E"}, {"Sh.I", "Sh.E"}, {"Oc.D", "Oc.R"}, {"Ec.D", "Ec.R"}};
    return std::string(moonNumerals[event.moon]) + "." +
           codes[int(event.phenomenon)][start ? 0 : 1];
}

std::string wordsOf(const Event& event, bool start) {
    static const char* const words[][2] = {
        {" begins its transit across Jupiter", " ends its transit"},
        {"'s shadow falls on Jupiter", "'s shadow leaves Jupiter"},
        {" disappears behind Jupiter", " reappears from behind Jupiter"},
        {" disappears into Jupiter's shadow", " reappears from Jupiter's shadow"}};
    return moonNames[event.moon] + std::string(words[int(event.phenomenon)][start ? 0 : 1]);
}

std::string unseenReasonOf(const Event& event) {
    return moonNames[event.moon] + std::string(event.phenomenon == Phenomenon::occultation
                                                   ? " is in Jupiter's shadow"
                                                   : " is behind Jupiter");
}

}  // namespace events
