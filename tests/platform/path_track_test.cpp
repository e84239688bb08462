/*
 * Checks a curve through waypoints that is addressed by distance travelled, giving a position and
 * a unit direction at each distance. Lengths come from a table of short chords, so most
 * comparisons allow a small error, while the ends, clamped distances and paths with fewer than two
 * points are compared exactly. Moving, adding or shifting a waypoint must show in the next query
 * without a separate rebuild call.
 */
#include "platform/path_track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A shopper-like walk: in from the left, down to a stop, back up and out to the right.
std::vector<Vec2> CurvedWalk() { return {{-400, 300}, {-200, 250}, {0, 100}, {200, 250}, {400, 300}}; }

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

TEST(PathTrack, StraightPathsMeasureTheirStraightDistance) {
  // The straight lengths are 100, 100, 150 and 40. The diagonal spans 90 by 120, hence 150, and
  // the last case has segments of zero length, which must not upset the division of distance into
  // segments.
  const std::vector<std::vector<Vec2>> cases = {
      {{0, 0}, {100, 0}},
      {{0, 0}, {10, 0}, {70, 0}, {100, 0}},        // uneven spacing: no overshoot backwards
      {{-30, -40}, {0, 0}, {30, 40}, {60, 80}},     // diagonal
      {{5, 5}, {5, 5}, {5, 25}, {5, 25}, {5, 45}},  // repeated waypoints
  };
  for (const auto& points : cases) {
    const PathTrack path(points);
    const float straight = (points.back() - points.front()).Length();
    EXPECT_NEAR(path.Length(), straight, straight * 1e-4f) << points.size() << " points";
    // Positions advance monotonically along the line.
    float previous = -1.0f;
    // Fifty strides per path, so 3 units each on the diagonal; the distance from the start must
    // match the distance asked for, which shows even speed along uneven segments.
    for (float d = 0.0f; d <= path.Length(); d += path.Length() / 50.0f) {
      const float along = (path.PositionAtDistance(d) - points.front()).Length();
      EXPECT_GE(along, previous - 1e-3f) << d;
      EXPECT_NEAR(along, d, straight * 1e-3f) << d;
      previous = along;
    }
  }
}

TEST(PathTrack, PassesThroughEveryWaypointAtItsDistance) {
  const PathTrack path(CurvedWalk());
  float previous = -1.0f;
  for (std::size_t i = 0; i < path.WaypointCount(); ++i) {
    const float d = path.DistanceAtWaypoint(i);
    // Strictly greater, since no two neighbouring points of this walk coincide; repeated waypoints
    // would share a distance.
    EXPECT_GT(d, previous) << i;
    previous = d;
    ExpectNear(path.PositionAtDistance(d), path.Waypoint(i), 1e-3f, "waypoint");
  }
  EXPECT_EQ(path.DistanceAtWaypoint(0), 0.0f);
  // Exact equality: the last waypoint's distance and the length must be the same number, or a
  // walker sent to the last waypoint could stop just short of the end.
  EXPECT_EQ(path.DistanceAtWaypoint(path.WaypointCount() - 1), path.Length());
  // Longer than the polyline through the same points would be wrong for a tight curve, shorter than it by a lot too.
  float polyline = 0.0f;
  for (std::size_t i = 1; i < path.WaypointCount(); ++i) polyline += (path.Waypoint(i) - path.Waypoint(i - 1)).Length();
  // The polyline measures about 912.3 (206.2 + 250 + 250 + 206.2), so the curve may be at most
  // about 1003.5 long. The small slack below allows for rounding and for the chords of the table.
  EXPECT_GE(path.Length(), polyline - 1e-2f);
  EXPECT_LT(path.Length(), polyline * 1.1f);
}

TEST(PathTrack, DistancesOutsideThePathAreClamped) {
  const PathTrack path(CurvedWalk());
  EXPECT_EQ(path.PositionAtDistance(-50.0f), path.Waypoint(0));
  EXPECT_EQ(path.PositionAtDistance(path.Length() + 50.0f), path.Waypoint(4));
  // Far past the end the direction is that of the end itself, not zero, so a walker that
  // overshoots keeps facing the same way.
  ExpectNear(path.TangentAtDistance(1e9f), path.TangentAtDistance(path.Length()), 1e-6f, "end tangent");
}

TEST(PathTrack, TangentOfALeftToRightWalkPointsRightAndIsUnitLength) {
  const PathTrack path(CurvedWalk());
  for (float d = 0.0f; d <= path.Length(); d += 10.0f) {
    const Vec2 tangent = path.TangentAtDistance(d);
    EXPECT_GT(tangent.x, 0.0f) << d;
    EXPECT_NEAR(tangent.Length(), 1.0f, 1e-4f) << d;
  }
  // Going down into the stop, then up out of it.
  EXPECT_LT(path.TangentAtDistance(path.DistanceAtWaypoint(1)).y, 0.0f);
  EXPECT_GT(path.TangentAtDistance(path.DistanceAtWaypoint(3)).y, 0.0f);
  // Two points are enough for a path, and its direction follows the order of the waypoints.
  const PathTrack backwards({{100, 0}, {0, 0}});
  ExpectNear(backwards.TangentAtDistance(50.0f), {-1.0f, 0.0f}, 1e-5f, "leftward");
}

TEST(PathTrack, MovingAWaypointReshapesThePath) {
  PathTrack path(CurvedWalk());
  const float before = path.Length();
  const Vec2 midBefore = path.PositionAtDistance(before / 2.0f);
  path.SetWaypoint(2, {0, -200});  // a stop much further down
  // Each segment beside the stop grows from 250 to about 492 as a straight line, so a gain of 100
  // is a loose lower bound.
  EXPECT_GT(path.Length(), before + 100.0f);
  ExpectNear(path.PositionAtDistance(path.DistanceAtWaypoint(2)), {0, -200}, 1e-3f, "moved stop");
  // The walk mirrors itself about the stop, so half the length falls near it: y is about 100
  // before the move and about -200 after.
  EXPECT_LT(path.PositionAtDistance(path.Length() / 2.0f).y, midBefore.y - 100.0f);

  path.AddWaypoint({600, 300});
  EXPECT_EQ(path.WaypointCount(), 6u);
  // No tolerance here: asking for the full length must give the last waypoint itself, not a point
  // worked out close to it.
  ExpectNear(path.PositionAtDistance(path.Length()), {600, 300}, 0.0f, "added end");
}

TEST(PathTrack, TranslateShiftsEveryPointAndKeepsTheLength) {
  PathTrack path(CurvedWalk());
  const float length = path.Length();
  const Vec2 quarter = path.PositionAtDistance(length / 4.0f);
  path.Translate({0, 150});
  // A shift changes no distance between points, so the same quarter distance must find the same
  // spot, only 150 higher.
  EXPECT_NEAR(path.Length(), length, 1e-3f);
  ExpectNear(path.PositionAtDistance(length / 4.0f), quarter + Vec2{0, 150}, 1e-3f, "shifted");
  ExpectNear(path.Waypoint(0), {-400, 450}, 0.0f, "shifted waypoint");
  // Moving one waypoint after a shift works from the shifted positions.
  path.SetWaypoint(2, {0, 0});
  // Waypoint 1 began at y 250 and was shifted by 150, hence 400; a rebuild from the unshifted
  // points would bring back 250.
  ExpectNear(path.PositionAtDistance(path.DistanceAtWaypoint(1)), {-200, 400}, 1e-3f, "kept shift");
}

TEST(PathTrack, FinerTablesConvergeOnTheTrueLength) {
  PathTrack coarse(CurvedWalk(), 2);
  PathTrack fine(CurvedWalk(), 256);
  PathTrack standard(CurvedWalk());
  // Chords cut corners, so a coarse table is short; the default is already close.
  EXPECT_LT(coarse.Length(), fine.Length());
  EXPECT_NEAR(standard.Length(), fine.Length(), fine.Length() * 1e-3f);
  // The new count takes effect at once on the existing waypoints, so the coarse path now measures
  // the same as one built with 256 samples.
  coarse.SetSamplesPerSegment(256);
  EXPECT_NEAR(coarse.Length(), fine.Length(), 1e-3f);
}

TEST(PathTrack, EmptyAndSinglePointPaths) {
  PathTrack path;
  EXPECT_EQ(path.Length(), 0.0f);
  EXPECT_EQ(path.PositionAtDistance(10.0f), (Vec2{}));
  // With no direction to follow, the path answers with a unit vector to the right, so callers can
  // rely on a tangent of length 1 even here.
  EXPECT_EQ(path.TangentAtDistance(0.0f), (Vec2{1.0f, 0.0f}));
  path.AddWaypoint({3, 4});
  EXPECT_EQ(path.Length(), 0.0f);
  EXPECT_EQ(path.PositionAtDistance(10.0f), (Vec2{3, 4}));
  EXPECT_EQ(path.DistanceAtWaypoint(0), 0.0f);
  // The second point turns the single point into a real path, 10 long from y 4 to y 14.
  path.AddWaypoint({3, 14});
  EXPECT_NEAR(path.Length(), 10.0f, 1e-4f);
}

}  // namespace
