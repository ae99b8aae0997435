#include "app/events/events_positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/jupiter_sky.h"
#include "ephemeris/time_scales.h"
#include "events/event_times.h"
#include "events/event_words.h"
#include "tests/app/events/reference/horizons.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string positionsOf(std::vector<std::string> arguments, double fromUt) {
    arguments.push_back("--positions");
    std::ostringstream out;
    writePositions(out, parseEventsOptions(arguments), fromUt);
    return out.str();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

TEST(WritePositions, WritesATextLineOrFourCsvRowsAStepWithinTheSpan) {
    const double from = 2461410.5;  // 2027-01-05 00:00 UT
    const std::vector<std::string> text =
        linesOf(positionsOf({"--days", "1", "--step", "600"}, from));
    ASSERT_EQ(text.size(), 8u);  // a heading of five lines, then 00:00, 10:00 and 20:00
    EXPECT_EQ(text[0],
              "Jupiter's moons from 2027-01-05 00:00 to 2027-01-06 00:00 UT, every 600 minutes:");
    EXPECT_EQ(text[4], "UT                     Io   Europa Ganymede Callisto");
    EXPECT_EQ(text[5].substr(0, 16), "2027-01-05 00:00");
    EXPECT_EQ(text[7].substr(0, 16), "2027-01-05 20:00");
    // Each moon's offset in Jupiter radii under its name, east +: the CSV's along_km.
    const std::vector<std::string> csv =
        linesOf(positionsOf({"--days", "1", "--step", "600", "--format", "csv"}, from));
    ASSERT_EQ(csv.size(), 13u);
    EXPECT_EQ(csv[0], "utc,moon,along_km,across_km,east_km,north_km,depth_km");
    const char* const names[] = {"Io", "Europa", "Ganymede", "Callisto"};
    for (int row = 1; row < 13; ++row) {
        SCOPED_TRACE(csv[std::size_t(row)]);
        char utc[32], name[16];
        double km[5];
        ASSERT_EQ(std::sscanf(csv[std::size_t(row)].c_str(), "%20[^,],%15[^,],%lf,%lf,%lf,%lf,%lf",
                              utc, name, &km[0], &km[1], &km[2], &km[3], &km[4]),
                  7);
        const int step = (row - 1) / 4, moon = (row - 1) % 4;
        EXPECT_EQ(std::string(utc), "2027-01-05T" +
                                        std::string(step == 0   ? "00"
                                                    : step == 1 ? "10"
                                                                : "20") +
                                        ":00:00Z");
        EXPECT_STREQ(name, names[moon]);
        double radii = 0;
        ASSERT_EQ(std::sscanf(text[std::size_t(5 + step)].c_str() + 16 + 9 * moon, "%9lf", &radii),
                  1);
        EXPECT_NEAR(radii, km[0] / 71492, 0.005 + 1e-9);
        // The same offset on the two pairs of axes, which differ by a turn on the sky.
        EXPECT_NEAR(std::hypot(km[0], km[1]), std::hypot(km[2], km[3]), 0.2);
    }
    // A start with seconds keeps them, in the text as in the CSV.
    const double seconds = from + (17 * 60 + 49) / 86400.0;
    EXPECT_EQ(linesOf(positionsOf({"--days", "1", "--step", "1440"}, seconds))[5].substr(0, 20),
              "2027-01-05 00:17:49 ");
    EXPECT_EQ(linesOf(positionsOf({"--days", "1", "--step", "1440", "--format", "csv"}, seconds))[1]
                  .substr(0, 24),
              "2027-01-05T00:17:49Z,Io,");
}

// A moon behind Jupiter's centre by d is seen as it was d / c earlier than the centre's light
// shows it, one in front later: its offset is moved back along its motion by that time.
TEST(ApparentOffsetsAt, SeesEachMoonWhenItsOwnLightLeft) {
    for (const double ut : {2461410.5, 2455000.25, 2470000.75}) {
        const auto apparent = apparentOffsetsAt(ut);
        const ephemeris::JupiterSky now = ephemeris::jupiterSkyAt(ut),
                                    before = ephemeris::jupiterSkyAt(ut - 30 / 86400.0),
                                    after = ephemeris::jupiterSkyAt(ut + 30 / 86400.0);
        for (int moon = 0; moon < ephemeris::moonCount; ++moon) {
            SCOPED_TRACE(moon);
            const std::size_t m = std::size_t(moon);
            const double kmPerSecond =
                (after.fromEarth[m].alongKm - before.fromEarth[m].alongKm) / 60;
            const double seconds = now.fromEarth[m].depthKm * 86400 / ephemeris::lightKmPerDay;
            EXPECT_NEAR(apparent[m].alongKm, now.fromEarth[m].alongKm - seconds * kmPerSecond, 0.5);
            EXPECT_NEAR(apparent[m].depthKm, now.fromEarth[m].depthKm, 50);
        }
    }
}

// At each epoch of JPL's ephemeris the table is asked for the UT moment at which the light
// that left Jupiter's centre then reaches the Earth; each moon, whose own light left earlier
// or later by its depth over c, is compared with JPL's vector moved by its velocity over that
// difference. The comparison is along Jupiter's equator, on the table's own axes.
TEST(WritePositions, PutsEachMoonWhereJplDoesAlongJupitersEquator) {
    std::vector<double> misses[4], all;
    for (const horizons::States& at : horizons::states) {
        double ut = at.tdbJulianDay;
        for (int round = 0; round < 4; ++round)
            ut -= ephemeris::ttJulianDay(ut) - ephemeris::jupiterSkyAt(ut).lightTimeDays -
                  at.tdbJulianDay;
        // --from takes whole seconds: the moons are then seen this much later than the epoch.
        ut = double(events::unixSecondsOf(ut)) / 86400 + ephemeris::unixEpochJulianDay;
        const ephemeris::JupiterSky sky = ephemeris::jupiterSkyAt(ut);
        const double seenLater = ephemeris::ttJulianDay(ut) - sky.lightTimeDays - at.tdbJulianDay;
        const ephemeris::SkyAxes axes =
            ephemeris::skyAxesOf(sky.earthToJupiterAu, ephemeris::jupiterPole());

        const std::vector<std::string> rows =
            linesOf(positionsOf({"--format", "csv", "--days", "1", "--step", "1440"}, ut));
        ASSERT_EQ(rows.size(), 5u);
        for (int moon = 0; moon < ephemeris::moonCount; ++moon) {
            const double* s = at.state[moon];
            const ephemeris::Vector position{s[0] * ephemeris::kmPerAu, s[1] * ephemeris::kmPerAu,
                                             s[2] * ephemeris::kmPerAu};
            const ephemeris::Vector velocity{s[3] * ephemeris::kmPerAu, s[4] * ephemeris::kmPerAu,
                                             s[5] * ephemeris::kmPerAu};
            const double earlier = ephemeris::dot(position, axes.sight) / ephemeris::lightKmPerDay;
            const ephemeris::Vector seen = position + (seenLater - earlier) * velocity;
            char name[16];
            double along = 0;
            ASSERT_EQ(
                std::sscanf(rows[std::size_t(moon) + 1].c_str(), "%*20c,%15[^,],%lf", name, &along),
                2)
                << rows[std::size_t(moon) + 1];
            EXPECT_EQ(name, events::moonNameOf(moon));
            const double miss = std::fabs(along - ephemeris::dot(seen, axes.along));
            misses[moon].push_back(miss);
            all.push_back(miss);
        }
    }
    for (int moon = 0; moon < ephemeris::moonCount; ++moon)
        std::printf("%-8s along the equator: median %.0f km, worst %.0f km\n",
                    events::moonNameOf(moon).c_str(), median(misses[moon]),
                    *std::max_element(misses[moon].begin(), misses[moon].end()));
    const double worst = *std::max_element(all.begin(), all.end());
    std::printf("all four along the equator: median %.0f km, worst %.0f km\n", median(all), worst);
    EXPECT_LT(median(all), 100);
    EXPECT_LT(worst, 300);
}
