#pragma once

#include <ostream>

#include "app/events/calendar_entries.h"

// iCalendar (RFC 5545) of our own, for the page, where libical is not to be had: the bytes
// libical writes of the same entries, each written as it comes. Lines end in CRLF; TEXT has
// its \ ; , and newlines escaped; a line is folded where libical folds it, under 75 octets
// and never inside a UTF-8 character.
void writeIcsCalendar(std::ostream& out, const CalendarEntries& entries);
