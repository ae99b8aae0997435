#pragma once

#include <string>

#include "events/event.h"

namespace events {

// The customary code of an edge, such as "II.Ec.D", and its description in words.
std::string codeOf(const Event& event, bool start);
std::string wordsOf(const Event& event, bool start);
std::string moonNameOf(int moon);
std::string phenomenonNameOf(Phenomenon phenomenon);

// Why an edge that cannot be seen cannot, such as "Io is in Jupiter's shadow".
std::string unseenReasonOf(const Event& event);

}  // namespace events
