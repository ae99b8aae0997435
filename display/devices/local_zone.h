#pragma once

// The minutes to add to the machine's local time to get UT at this moment, daylight saving
// included: -330 in India, -120 in Central Europe in summer, 300 in New York in winter.
int localUtOffsetMinutes();
