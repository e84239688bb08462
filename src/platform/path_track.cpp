/*
 * Turns waypoints into a smooth curve and answers queries by distance travelled along it. Changing
 * the shape or the sampling only marks the cached curve stale; the next distance query rebuilds
 * the cubic segments and a table of running lengths, with the same number of samples in every
 * segment. A lookup finds the table entry at or below the distance, converts it to a segment and a
 * parameter from 0 to 1, and evaluates that segment's cubic there. With fewer than two waypoints
 * there are no segments, so queries must answer before touching them.
 */
#include "platform/path_track.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"

namespace {
// Knot spacing never reaches zero, so repeated waypoints cannot divide by zero.
constexpr float kMinKnotSpacing = 1e-4f;
constexpr float kMinTangentLength = 1e-6f;
const Vec2 kRightward{1.0f, 0.0f};

float KnotSpacing(Vec2 a, Vec2 b) {
  // Centripetal spacing: square root of the chord length.
  return std::max(std::sqrt((b - a).Length()), kMinKnotSpacing);
}
}  // namespace

PathTrack::PathTrack(std::vector<Vec2> waypoints, int samplesPerSegment) : waypoints_(std::move(waypoints)) {
  // Clamps the count to at least 1. When it equals the default nothing is invalidated, which is
  // fine because dirty_ starts out true.
  SetSamplesPerSegment(samplesPerSegment);
}

Vec2 PathTrack::Waypoint(std::size_t index) const {
  if (index >= waypoints_.size()) {
    Log::Error("PathTrack: waypoint " + std::to_string(index) + " asked of a path with " +
               std::to_string(waypoints_.size()));
    return waypoints_.empty() ? Vec2{} : waypoints_.back();
  }
  return waypoints_[index];
}

void PathTrack::SetWaypoint(std::size_t index, Vec2 position) {
  if (index >= waypoints_.size()) {
    Log::Error("PathTrack: cannot move waypoint " + std::to_string(index) + " of a path with " +
               std::to_string(waypoints_.size()));
    return;
  }
  // Writing the same position again keeps the table, so callers may set waypoints every frame
  // without forcing a rebuild.
  if (waypoints_[index] == position) return;
  waypoints_[index] = position;
  Invalidate();
}

void PathTrack::AddWaypoint(Vec2 position) {
  waypoints_.push_back(position);
  Invalidate();
}

void PathTrack::SetWaypoints(std::vector<Vec2> waypoints) {
  waypoints_ = std::move(waypoints);
  Invalidate();
}

void PathTrack::Translate(Vec2 offset) {
  for (Vec2& point : waypoints_) point += offset;
  // The shape is unchanged, so the distance table stays valid; only the curve's anchor points move.
  if (!dirty_) {
    // Tangents are differences between points, so an offset leaves them alone. A stale cache is
    // skipped because its rebuild reads the moved waypoints.
    for (Segment& segment : segments_) {
      segment.start += offset;
      segment.end += offset;
    }
  }
}

void PathTrack::SetSamplesPerSegment(int samples) {
  const int clamped = std::max(1, samples);
  if (clamped == samplesPerSegment_) return;
  samplesPerSegment_ = clamped;
  Invalidate();
}

PathTrack::Segment PathTrack::SegmentAt(std::size_t i) const {
  const std::size_t n = waypoints_.size();
  // Needs i + 1 < n. Worked case: waypoints (0, 0) and (4, 0) get mirrored neighbours (-4, 0) and
  // (8, 0), all three spacings are 2, and both tangents come out as (4, 0), the chord itself: a
  // straight line at even speed.
  const Vec2 p1 = waypoints_[i];
  const Vec2 p2 = waypoints_[i + 1];
  // Beyond the ends, mirror the neighbour so the path leaves its first and last waypoints heading straight on.
  const Vec2 p0 = i > 0 ? waypoints_[i - 1] : p1 * 2.0f - p2;
  const Vec2 p3 = i + 2 < n ? waypoints_[i + 2] : p2 * 2.0f - p1;
  const float d01 = KnotSpacing(p0, p1);
  const float d12 = KnotSpacing(p1, p2);
  const float d23 = KnotSpacing(p2, p3);
  // Catmull-Rom tangents for uneven knot spacing, scaled to this segment's parameter range.
  const Vec2 m1 = ((p1 - p0) / d01 - (p2 - p0) / (d01 + d12) + (p2 - p1) / d12) * d12;
  const Vec2 m2 = ((p2 - p1) / d12 - (p3 - p1) / (d12 + d23) + (p3 - p2) / d23) * d12;
  return {p1, p2, m1, m2};
}

void PathTrack::Rebuild() const {
  dirty_ = false;
  segments_.clear();
  // The table starts with a 0 even for an empty path, so Length() can read back() without a check.
  distances_.assign(1, 0.0f);
  if (waypoints_.size() < 2) return;
  const std::size_t segmentCount = waypoints_.size() - 1;
  const auto samples = static_cast<std::size_t>(samplesPerSegment_);
  segments_.reserve(segmentCount);
  distances_.reserve(segmentCount * samples + 1);
  float total = 0.0f;
  for (std::size_t i = 0; i < segmentCount; ++i) {
    segments_.push_back(SegmentAt(i));
    const Segment& segment = segments_.back();
    Vec2 previous = segment.start;
    for (std::size_t s = 1; s <= samples; ++s) {
      // The last sample takes the waypoint itself, so rounding in the cubic cannot shift where the
      // next segment starts measuring. Three segments of 16 samples give 49 entries.
      const Vec2 point =
          s == samples ? segment.end : HermitePoint(segment, static_cast<float>(s) / static_cast<float>(samples));
      total += (point - previous).Length();
      distances_.push_back(total);
      previous = point;
    }
  }
}

float PathTrack::Length() const {
  EnsureBuilt();
  return distances_.back();
}

// Needs a built table and at least one segment; callers see to both.
PathTrack::Place PathTrack::PlaceAtDistance(float distance) const {
  const auto samples = static_cast<std::size_t>(samplesPerSegment_);
  const float length = distances_.back();
  // Written as a negation so that NaN also lands on the start.
  if (!(distance > 0.0f)) return {0, 0.0f};
  if (distance >= length) return {segments_.size() - 1, 1.0f};
  // The last sample starting at or before the distance: the one found last time when it still holds the distance
  // (a walker asks for its place and then its heading at the same distance, and moves on a little each frame).
  std::size_t sample = lastSample_;
  // lastSample_ survives rebuilds, so it may be out of range or point at other distances; this
  // test checks it against the current table before use.
  if (!(sample + 1 < distances_.size() && distances_[sample] <= distance && distance < distances_[sample + 1])) {
    // The first entry above the distance, minus one, skips runs of equal entries left by repeated
    // waypoints, so the chosen piece has a length.
    const auto above = std::upper_bound(distances_.begin(), distances_.end(), distance);
    sample = static_cast<std::size_t>(above - distances_.begin()) - 1;
    lastSample_ = sample;
  }
  const float from = distances_[sample];
  const float span = distances_[sample + 1] - from;
  const float fraction = span > 0.0f ? (distance - from) / span : 0.0f;
  // With 16 samples per segment, sample 37 and fraction 0.5 give segment 2 and u = (5 + 0.5) / 16
  // = 0.34375.
  const std::size_t segment = sample / samples;
  const float u = (static_cast<float>(sample % samples) + fraction) / static_cast<float>(samples);
  return {segment, u};
}

Vec2 PathTrack::PositionAtDistance(float distance) const {
  if (waypoints_.empty()) return {};
  if (waypoints_.size() == 1) return waypoints_.front();
  EnsureBuilt();
  // Past the end the waypoint is returned directly, without going through the cubic.
  if (distance >= distances_.back()) return waypoints_.back();
  const Place place = PlaceAtDistance(distance);
  return HermitePoint(segments_[place.segment], place.u);
}

Vec2 PathTrack::TangentAtDistance(float distance) const {
  if (waypoints_.size() < 2) return kRightward;
  EnsureBuilt();
  const Place place = PlaceAtDistance(distance);
  const Segment& segment = segments_[place.segment];
  // The derivative is taken by u, not by distance, so its length varies along the curve and only
  // its direction is used.
  const Vec2 derivative = HermiteDerivative(segment, place.u);
  if (derivative.Length() > kMinTangentLength) return derivative.Normalized();
  // Standing still on the curve (repeated waypoints): use the chord, or the nearest segment that has one.
  if ((segment.end - segment.start).Length() > kMinTangentLength) return (segment.end - segment.start).Normalized();
  for (const Segment& other : segments_) {
    if ((other.end - other.start).Length() > kMinTangentLength) return (other.end - other.start).Normalized();
  }
  return kRightward;
}

float PathTrack::DistanceAtWaypoint(std::size_t index) const {
  EnsureBuilt();
  if (waypoints_.empty()) return 0.0f;
  if (index >= waypoints_.size()) {
    Log::Error("PathTrack: distance of waypoint " + std::to_string(index) + " asked of a path with " +
               std::to_string(waypoints_.size()));
    index = waypoints_.size() - 1;
  }
  // Waypoint i sits at entry i * samples, for example entry 32 for waypoint 2 at 16 samples.
  return distances_[std::min(index * static_cast<std::size_t>(samplesPerSegment_), distances_.size() - 1)];
}

Vec2 PathTrack::HermitePoint(const Segment& s, float u) {
  const float u2 = u * u;
  const float u3 = u2 * u;
  // At u = 0 only the start counts and at u = 1 only the end. At u = 0.5 the weights are 0.5,
  // 0.125, 0.5 and -0.125.
  const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
  const float h10 = u3 - 2.0f * u2 + u;
  const float h01 = -2.0f * u3 + 3.0f * u2;
  const float h11 = u3 - u2;
  return s.start * h00 + s.startTangent * h10 + s.end * h01 + s.endTangent * h11;
}

Vec2 PathTrack::HermiteDerivative(const Segment& s, float u) {
  const float u2 = u * u;
  // These are the weights of HermitePoint differentiated by u: the result is startTangent at u = 0
  // and endTangent at u = 1. Change both functions together.
  const float d00 = 6.0f * u2 - 6.0f * u;
  const float d10 = 3.0f * u2 - 4.0f * u + 1.0f;
  const float d01 = -6.0f * u2 + 6.0f * u;
  const float d11 = 3.0f * u2 - 2.0f * u;
  return s.start * d00 + s.startTangent * d10 + s.end * d01 + s.endTangent * d11;
}
