#pragma once

// Before SDL's video starts: SDL tries only what is there, so that no video driver complains
// of a display that was never set up before the program's own one line, and no session bus
// is started for it. A driver or bus the user names is left to them.
void keepVideoToWhatIsThere();
