#include "coincidences.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace report {

namespace {

bool SameValue(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

} // namespace

std::vector<double> DistinctXs(const std::vector<std::vector<Point>> &points)
{
    std::vector<double> xs;
    for (const std::vector<Point> &series : points)
        for (const Point &point : series)
            xs.push_back(point.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

std::vector<Meeting> MeetingsOf(const std::vector<std::vector<Point>> &points)
{
    std::vector<Meeting> meetings;
    for (double x : DistinctXs(points)) {
        // Each series' value at x, if it has one.
        std::vector<std::pair<int, double>> here;
        for (int i = 0; i < int(points.size()); ++i)
            for (const Point &point : points[std::size_t(i)])
                if (point.x == x)
                    here.emplace_back(i, point.y);
        std::vector<bool> taken(here.size(), false);
        for (std::size_t a = 0; a < here.size(); ++a) {
            if (taken[a])
                continue;
            Meeting meeting{x, {here[a].first}};
            for (std::size_t b = a + 1; b < here.size(); ++b) {
                if (!taken[b] && SameValue(here[a].second, here[b].second)) {
                    taken[b] = true;
                    meeting.series.push_back(here[b].first);
                }
            }
            if (meeting.series.size() > 1)
                meetings.push_back(std::move(meeting));
        }
    }
    return meetings;
}

std::vector<std::vector<Point>> PointsOf(const MeasurementLog &log)
{
    std::vector<std::vector<Point>> points;
    for (const Series &series : log.AllSeries())
        points.push_back(series.Points());
    return points;
}

std::vector<Coincidence> CoincidencesOf(const std::vector<std::vector<Point>> &points)
{
    std::vector<Coincidence> coincidences;
    for (const Meeting &meeting : MeetingsOf(points)) {
        auto same = std::find_if(coincidences.begin(), coincidences.end(),
                                 [&](const Coincidence &c) { return c.series == meeting.series; });
        if (same == coincidences.end())
            same = coincidences.insert(coincidences.end(), Coincidence{meeting.series, {}});
        same->xs.push_back(meeting.x);
    }
    for (Coincidence &c : coincidences)
        c.everywhere = std::all_of(c.series.begin(), c.series.end(),
                                   [&](int i) { return points[std::size_t(i)].size() == c.xs.size(); });
    return coincidences;
}

} // namespace report
