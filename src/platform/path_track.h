#pragma once
#include <cstddef>
#include <vector>

#include "platform/vec2.h"

// A smooth path through an ordered list of waypoints (centripetal Catmull-Rom: passes exactly through every
// waypoint, no loops or cusps between close points), evaluated by distance along it. Waypoints may be moved at
// any time; the arc-length table behind the distance lookups is rebuilt lazily, on the first query after a
// change, so walking dozens of movers along their paths every frame costs a binary search each.
//
// Distances are clamped to [0, Length()]. An empty path answers {0, 0}, a single waypoint answers that point;
// both have length 0 and a rightward tangent.
class PathTrack {
 public:
  static constexpr int kDefaultSamplesPerSegment = 16;

  PathTrack() = default;
  explicit PathTrack(std::vector<Vec2> waypoints, int samplesPerSegment = kDefaultSamplesPerSegment);

  std::size_t WaypointCount() const { return waypoints_.size(); }
  Vec2 Waypoint(std::size_t index) const;
  const std::vector<Vec2>& Waypoints() const { return waypoints_; }
  void SetWaypoint(std::size_t index, Vec2 position);
  void AddWaypoint(Vec2 position);
  void SetWaypoints(std::vector<Vec2> waypoints);
  // Moves the whole path; its shape and length stay as they are.
  void Translate(Vec2 offset);

  // Table resolution: straight pieces per segment between two waypoints (at least 1).
  void SetSamplesPerSegment(int samples);
  int SamplesPerSegment() const { return samplesPerSegment_; }

  float Length() const;
  Vec2 PositionAtDistance(float distance) const;
  // Unit direction of travel at that distance.
  Vec2 TangentAtDistance(float distance) const;
  float DistanceAtWaypoint(std::size_t index) const;

 private:
  struct Segment {
    Vec2 start;
    Vec2 end;
    Vec2 startTangent;
    Vec2 endTangent;
  };
  struct Place {
    std::size_t segment;
    float u;
  };

  void Invalidate() { dirty_ = true; }
  void Rebuild() const;
  void EnsureBuilt() const {
    if (dirty_) Rebuild();
  }
  Segment SegmentAt(std::size_t index) const;
  Place PlaceAtDistance(float distance) const;
  static Vec2 HermitePoint(const Segment& s, float u);
  static Vec2 HermiteDerivative(const Segment& s, float u);

  std::vector<Vec2> waypoints_;
  int samplesPerSegment_ = kDefaultSamplesPerSegment;

  // Lazily rebuilt from the waypoints: the curve of every segment and cumulative distance at each sample.
  mutable bool dirty_ = true;
  mutable std::vector<Segment> segments_;
  mutable std::vector<float> distances_;
  mutable std::size_t lastSample_ = 0;  // where the last distance lookup landed
};
