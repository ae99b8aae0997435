#pragma once

#include "chart/month_chart.h"

// The program's own model as the chart draws it, its forecast's moons on paper: a moon is
// hidden while it is behind the disc or in the shadow as the view from above shows them.
chart::ChartMoons pinnedChartMoons();
