#pragma once

#include "chart/month_chart.h"

// The program's own model as the chart draws it, its forecast's moons on paper: a moon is
// hidden while it is beyond Jupiter and within its radius of the centre.
ChartMoons pinnedChartMoons();
