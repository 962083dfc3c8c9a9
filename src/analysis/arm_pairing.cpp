#include "analysis/arm_pairing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kg {

namespace {

// Where an arm's own course starts, past the fork, and the way it runs and turns from there.
struct ArmCourse {
    double start = 0; // arc from the fork
    PointF from;
    double heading = 0;   // outwards at `from`, radians
    double curvature = 0; // radians per pixel outwards
};

double headingFrom(PointF from, PointF to)
{
    return std::atan2(to.y - from.y, to.x - from.x);
}

ArmCourse courseOf(const Polyline& arm, double width, const ArmPairingParameters& parameters)
{
    const double length = arcLength(arm);
    ArmCourse course;
    course.start = std::min(parameters.skip * width, 0.4 * length);
    course.from = pointAlong(arm, course.start);
    const double chord = std::min(parameters.stretch * width, (length - course.start) / 2);
    const PointF middle = pointAlong(arm, course.start + chord);
    const PointF end = pointAlong(arm, course.start + 2 * chord);
    const double first = headingFrom(course.from, middle);
    // Over a shorter stretch a skeleton's wobble and a rounded tip's fork pass for a bend.
    if (chord >= parameters.shortestBendChord * width) {
        const double turn = std::remainder(headingFrom(middle, end) - first, 2 * std::numbers::pi);
        course.curvature = std::clamp(turn / chord, -1 / (parameters.tightestBend * width),
                                      1 / (parameters.tightestBend * width));
    }
    course.heading = first - course.curvature * chord / 2;
    return course;
}

// How far two arms are from running on as one chromosome: the difference of their headings where
// they would meet, half way between their starts, each continued there as it turns.
double deviation(const ArmCourse& a, const ArmCourse& b)
{
    const double half = std::hypot(b.from.x - a.from.x, b.from.y - a.from.y) / 2;
    const double into = a.heading - a.curvature * half + std::numbers::pi;
    const double outOf = b.heading - b.curvature * half;
    return std::abs(std::remainder(into - outOf, 2 * std::numbers::pi));
}

} // namespace

std::optional<ArmPairs> pairArms(const std::vector<Polyline>& arms, double width,
                                 const ArmPairingParameters& parameters)
{
    if (arms.size() != 3 && arms.size() != 4)
        return std::nullopt;
    std::vector<ArmCourse> courses;
    for (const Polyline& arm : arms)
        courses.push_back(courseOf(arm, width, parameters));
    // Three arms: each pair with the third left over; four: the three ways to make two pairs.
    constexpr std::size_t ofThree[3][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}};
    constexpr std::size_t ofFour[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};
    // Only a pairing whose every pair runs on nearly straight is one; it must also be clearly
    // straighter than the others, or which arm goes on where is anyone's guess.
    double best = std::numeric_limits<double>::infinity();
    double second = best;
    ArmPairs chosen;
    for (int k = 0; k < 3; ++k) {
        ArmPairs pairing;
        if (arms.size() == 3) {
            pairing.pairs = {{ofThree[k][0], ofThree[k][1]}};
            pairing.leftOver = ofThree[k][2];
        } else {
            pairing.pairs = {{ofFour[k][0], ofFour[k][1]}, {ofFour[k][2], ofFour[k][3]}};
        }
        double total = 0;
        double worst = 0;
        for (const auto& [a, b] : pairing.pairs) {
            const double off = deviation(courses[a], courses[b]);
            total += off;
            worst = std::max(worst, off);
        }
        if (worst <= parameters.straightest && total < best) {
            second = best;
            best = total;
            chosen = pairing;
        } else {
            second = std::min(second, total);
        }
    }
    if (chosen.pairs.empty() || best > parameters.clearlyStraighter * second)
        return std::nullopt;
    return chosen;
}

std::optional<ArmPairs> pairsSharingArm(const std::vector<Polyline>& arms, double width,
                                        const ArmPairingParameters& parameters)
{
    if (arms.size() != 3)
        return std::nullopt;
    std::vector<ArmCourse> courses;
    for (const Polyline& arm : arms)
        courses.push_back(courseOf(arm, width, parameters));
    // Arm k is shared: the pairs are the other two arms each with k.
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t a = (k + 1) % 3;
        const std::size_t b = (k + 2) % 3;
        const double intoA = deviation(courses[a], courses[k]);
        const double intoB = deviation(courses[b], courses[k]);
        const bool bothStraight = std::max(intoA, intoB) <= parameters.straightest;
        const bool neitherClearly =
            std::min(intoA, intoB) > parameters.clearlyStraighter * std::max(intoA, intoB);
        if (bothStraight && neitherClearly && deviation(courses[a], courses[b]) > parameters.straightest)
            return ArmPairs{{{a, k}, {b, k}}, std::nullopt};
    }
    return std::nullopt;
}

Polyline throughJunction(const Polyline& in, const Polyline& out, double width,
                         const ArmPairingParameters& parameters)
{
    const ArmCourse enter = courseOf(in, width, parameters);
    const ArmCourse leave = courseOf(out, width, parameters);
    Polyline result = part(in, enter.start, arcLength(in));
    std::ranges::reverse(result);
    // A cubic that leaves the first arm's course and joins the second's.
    const double chord = std::hypot(leave.from.x - enter.from.x, leave.from.y - enter.from.y);
    const PointF t0{-std::cos(enter.heading) * chord, -std::sin(enter.heading) * chord};
    const PointF t1{std::cos(leave.heading) * chord, std::sin(leave.heading) * chord};
    const int steps = std::max(1, static_cast<int>(std::ceil(chord)));
    for (int k = 1; k < steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const double h00 = 2 * t * t * t - 3 * t * t + 1;
        const double h10 = t * t * t - 2 * t * t + t;
        const double h01 = -2 * t * t * t + 3 * t * t;
        const double h11 = t * t * t - t * t;
        result.push_back({h00 * enter.from.x + h10 * t0.x + h01 * leave.from.x + h11 * t1.x,
                          h00 * enter.from.y + h10 * t0.y + h01 * leave.from.y + h11 * t1.y});
    }
    const Polyline rest = part(out, leave.start, arcLength(out));
    result.insert(result.end(), rest.begin(), rest.end());
    return result;
}

} // namespace kg
