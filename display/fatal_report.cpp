/*
 * Reports a fatal error on two channels, converting the Latin-1 text to UTF-8 for standard error
 * and printing it unconverted on the screen; the reason goes to standard error only.
 */
#include "display/fatal_report.h"

#include <iostream>

#include "display/latin1.h"

void showFatalReport(Screen& screen, const FatalError& failure) {
    std::string report = failure.what();
    if (!failure.where.empty()) report += " in " + failure.where;
    std::cerr << utf8FromLatin1(report);
    if (!failure.reason.empty()) std::cerr << " (" << utf8FromLatin1(failure.reason) << ')';
    std::cerr << '\n';
    screen.printText("", true);
    screen.printText(report, true);
    screen.printText(
        "Beliebige Taste zum Fortsetzen dr\xFC"
        "cken",
        false);
    // An empty string from readKey does not count as a key, so the loop asks again.
    for (;;) {
        try {
            if (!screen.readKey().empty()) return;
        } catch (const FatalError&) {
            return;  // the break key is a key too
        }
    }
}
