#include "proposal_scoring.h"

#include "proposal_mending.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <tuple>

namespace kg::scoring {

namespace {

constexpr int cellSize = 46;

QJsonObject objectOf(const QByteArray& json, const char* what)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error(std::string("not JSON: ") + error.errorString().toStdString() + " at byte " +
                                 std::to_string(error.offset));
    if (!document.isObject() || !document.object().value("chromosomes").isArray())
        throw std::runtime_error(std::string("not ") + what + ": no list of chromosomes");
    return document.object();
}

Point pointOf(const QJsonValue& value, const std::string& where)
{
    const QJsonArray xy = value.toArray();
    if (xy.size() != 2 || !xy[0].isDouble() || !xy[1].isDouble())
        throw std::runtime_error(where + ": a point is not [x, y]");
    return {xy[0].toDouble(), xy[1].toDouble()};
}

std::vector<Point> axisOf(const QJsonObject& chromosome, const std::string& where)
{
    const QJsonArray points = chromosome.value("axis").toArray();
    if (points.size() < 2)
        throw std::runtime_error(where + ": the axis needs two points or more");
    std::vector<Point> axis;
    for (const QJsonValue& p : points)
        axis.push_back(pointOf(p, where));
    return axis;
}

double number(const QJsonObject& object, const char* key, const std::string& where)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        throw std::runtime_error(where + ": no number \"" + key + "\"");
    return value.toDouble();
}

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

double polylineLength(const std::vector<Point>& line)
{
    double length = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        length += distance(line[i], line[i + 1]);
    return length;
}

// The point of the polyline nearest to p: how far away it is and its arc from the start.
struct Nearest {
    double distance = 0;
    double arc = 0;
};

Nearest nearestOn(const std::vector<Point>& line, Point p)
{
    Nearest best{distance(p, line.front()), 0};
    double arc = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Point a = line[i];
        const double dx = line[i + 1].x - a.x;
        const double dy = line[i + 1].y - a.y;
        const double step = std::hypot(dx, dy);
        const double t =
            step > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (step * step), 0.0, 1.0) : 0;
        const double d = std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
        if (d < best.distance)
            best = {d, arc + t * step};
        arc += step;
    }
    return best;
}

// The polyline cut to the stretch of arc [from, to], its ends interpolated.
std::vector<Point> stretch(const std::vector<Point>& line, double from, double to)
{
    std::vector<Point> part;
    double arc = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const double step = distance(line[i], line[i + 1]);
        auto at = [&](double s) {
            const double t = step > 0 ? (s - arc) / step : 0;
            return Point{line[i].x + t * (line[i + 1].x - line[i].x),
                         line[i].y + t * (line[i + 1].y - line[i].y)};
        };
        if (part.empty() && from <= arc + step)
            part.push_back(at(std::max(from, arc)));
        if (!part.empty()) {
            if (to <= arc + step) {
                part.push_back(at(to));
                return part;
            }
            part.push_back(line[i + 1]);
        }
        arc += step;
    }
    return part;
}

// Points evenly spaced along the polyline, so that the mean distance weighs every stretch
// of the axis alike however its vertices lie.
std::vector<Point> evenlySpaced(const std::vector<Point>& line)
{
    const double length = polylineLength(line);
    const int count = std::clamp(static_cast<int>(length), 16, 400);
    std::vector<Point> points;
    std::size_t segment = 0;
    double segmentStart = 0;
    for (int k = 0; k <= count; ++k) {
        const double s = length * k / count;
        while (segment + 2 < line.size() && segmentStart + distance(line[segment], line[segment + 1]) < s) {
            segmentStart += distance(line[segment], line[segment + 1]);
            ++segment;
        }
        const double step = distance(line[segment], line[segment + 1]);
        const double t = step > 0 ? std::clamp((s - segmentStart) / step, 0.0, 1.0) : 0;
        points.push_back({line[segment].x + t * (line[segment + 1].x - line[segment].x),
                          line[segment].y + t * (line[segment + 1].y - line[segment].y)});
    }
    return points;
}

double meanDistance(const std::vector<Point>& from, const std::vector<Point>& to)
{
    double sum = 0;
    for (const Point p : from)
        sum += nearestOn(to, p).distance;
    return sum / static_cast<double>(from.size());
}

struct Bounds {
    double left, top, right, bottom;
};

Bounds boundsOf(const std::vector<Point>& line)
{
    Bounds b{line.front().x, line.front().y, line.front().x, line.front().y};
    for (const Point p : line)
        b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y)};
    return b;
}

bool apart(const Bounds& a, const Bounds& b, double margin)
{
    return a.right + margin < b.left || b.right + margin < a.left || a.bottom + margin < b.top ||
           b.bottom + margin < a.top;
}

// Linear interpolation between the closest ranks.
std::optional<double> percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return std::nullopt;
    std::ranges::sort(values);
    const double rank = share * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    const std::size_t above = std::min(values.size() - 1, below + 1);
    return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

double share(int part, int whole)
{
    return whole > 0 ? static_cast<double>(part) / whole : 0;
}

// The counts behind a summary.
struct Tally {
    int spreads = 0, chromosomes = 0, proposals = 0, found = 0, matchedProposals = 0, lengthRight = 0,
        centromereRight = 0;
    int isolated = 0, isolatedFound = 0, isolatedLengthRight = 0, isolatedCentromereRight = 0;
    int touching = 0, touchingFound = 0, touchingWithin5Percent = 0;
    int crossingPairs = 0, crossingBothFound = 0;
    double errorInteractions = 0, errorInteractionsWithMending = 0;
    std::vector<double> lengthErrors, centromereErrors;

    void add(const SpreadScore& score)
    {
        ++spreads;
        chromosomes += static_cast<int>(score.truths.size());
        proposals += score.proposals;
        matchedProposals += score.proposals - score.falseProposals;
        int missedOrWrong = 0;
        int wrong = 0;
        for (std::size_t i = 0; i < score.truths.size(); ++i) {
            const TrueChromosome& truth = score.truths[i];
            const ChromosomeOutcome& outcome = score.outcomes[i];
            const bool matched = outcome.proposal >= 0;
            const bool right = matched && outcome.lengthRight && outcome.centromereRight;
            found += matched;
            lengthRight += outcome.lengthRight;
            centromereRight += outcome.centromereRight;
            missedOrWrong += !right;
            wrong += matched && !right;
            if (matched)
                lengthErrors.push_back(outcome.lengthError);
            if (outcome.centromereError)
                centromereErrors.push_back(*outcome.centromereError);
            if (truth.crossing) {
                const auto partner = static_cast<std::size_t>(truth.partner);
                if (truth.partner > static_cast<int>(i) && partner < score.truths.size()) {
                    ++crossingPairs;
                    crossingBothFound += matched && score.outcomes[partner].proposal >= 0;
                }
            } else if (truth.touching) {
                ++touching;
                touchingFound += matched;
                touchingWithin5Percent += matched && outcome.lengthError <= 0.05 * truth.length;
            } else {
                ++isolated;
                isolatedFound += matched;
                isolatedLengthRight += outcome.lengthRight;
                isolatedCentromereRight += outcome.centromereRight;
            }
        }
        errorInteractions += 20.0 * missedOrWrong + wrong + score.falseProposals;
        errorInteractionsWithMending += score.interactionsWithMending;
    }

    Summary summary(const std::string& condition) const
    {
        Summary s;
        s.condition = condition;
        s.spreads = spreads;
        s.chromosomes = chromosomes;
        s.proposals = proposals;
        s.found = share(found, chromosomes);
        if (proposals > 0)
            s.precision = share(matchedProposals, proposals);
        s.lengthErrorMedian = percentile(lengthErrors, 0.5);
        s.lengthErrorP90 = percentile(lengthErrors, 0.9);
        s.lengthRight = share(lengthRight, chromosomes);
        s.centromereErrorMedian = percentile(centromereErrors, 0.5);
        s.centromereErrorP90 = percentile(centromereErrors, 0.9);
        s.centromereRight = share(centromereRight, chromosomes);
        s.isolated = isolated;
        s.isolatedFound = share(isolatedFound, isolated);
        s.isolatedLengthRight = share(isolatedLengthRight, isolated);
        s.isolatedCentromereRight = share(isolatedCentromereRight, isolated);
        s.touching = touching;
        s.touchingFound = share(touchingFound, touching);
        s.touchingWithin5Percent = share(touchingWithin5Percent, touching);
        s.crossingPairs = crossingPairs;
        s.crossingBothFound = share(crossingBothFound, crossingPairs);
        const auto perCell = [&](double interactions) {
            return 2 + (chromosomes > 0 ? cellSize * interactions / chromosomes : 0);
        };
        s.interactionsPerCell = perCell(errorInteractions);
        s.interactionsWithMendingPerCell = perCell(errorInteractionsWithMending);
        return s;
    }
};

QJsonValue optionalNumber(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

std::string percent(double value, int count)
{
    if (count == 0)
        return "–";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f %%", 100 * value);
    return text;
}

std::string pixels(const std::optional<double>& value)
{
    if (!value)
        return "–";
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", *value);
    return text;
}

// The user's interactions when proposals are mended in the window where that costs less than
// tracing anew: each chromosome's drags, or 20 to trace it (and 1 to reject a wrong proposal);
// 1 to reject each false proposal; and two touching chromosomes that one proposal runs along
// cut apart, when that costs less than what they and the proposal cost as they are.
double mendingInteractions(const SpreadScore& score, const std::vector<Proposal>& proposals,
                           const std::vector<Bounds>& proposalBounds)
{
    const std::vector<TrueChromosome>& truths = score.truths;
    std::vector<int> cost;
    std::vector<int> matchedTo(proposals.size(), -1);
    for (std::size_t t = 0; t < truths.size(); ++t) {
        const ChromosomeOutcome& outcome = score.outcomes[t];
        cost.push_back(outcome.dragsToMend.value_or(20 + (outcome.proposal >= 0)));
        if (outcome.proposal >= 0)
            matchedTo[static_cast<std::size_t>(outcome.proposal)] = static_cast<int>(t);
    }
    double total = score.falseProposals;
    std::vector<bool> cut(proposals.size(), false);
    for (std::size_t t = 0; t < truths.size(); ++t) {
        const int u = truths[t].partner;
        if (!truths[t].touching || u <= static_cast<int>(t) || u >= static_cast<int>(truths.size()))
            continue;
        const TrueChromosome& one = truths[t];
        const TrueChromosome& other = truths[static_cast<std::size_t>(u)];
        const Bounds pair = boundsOf(one.axis);
        int saving = 0;
        std::size_t chosen = proposals.size();
        for (std::size_t p = 0; p < proposals.size(); ++p) {
            const bool isFalse = matchedTo[p] < 0;
            if (cut[p] || !(isFalse || matchedTo[p] == static_cast<int>(t) || matchedTo[p] == u) ||
                apart(pair, proposalBounds[p], one.width))
                continue;
            const std::optional<int> after = interactionsAfterCutting(one, other, proposals[p]);
            const int before = cost[t] + cost[static_cast<std::size_t>(u)] + isFalse;
            if (after && before - *after > saving) {
                saving = before - *after;
                chosen = p;
            }
        }
        if (chosen < proposals.size()) {
            cut[chosen] = true;
            total -= saving;
        }
    }
    for (const int c : cost)
        total += c;
    return total;
}

} // namespace

double axesApart(const std::vector<Point>& one, const std::vector<Point>& other)
{
    return (meanDistance(evenlySpaced(one), other) + meanDistance(evenlySpaced(other), one)) / 2;
}

TruthSpread readTruth(const QByteArray& json)
{
    const QJsonObject object = objectOf(json, "a spread's truth");
    TruthSpread truth;
    truth.condition = object.value("condition").toString("unnamed").toStdString();
    int index = 0;
    for (const QJsonValue& value : object.value("chromosomes").toArray()) {
        const QJsonObject c = value.toObject();
        const std::string where = "true chromosome " + std::to_string(index++);
        TrueChromosome chromosome;
        chromosome.axis = axisOf(c, where);
        chromosome.length = number(c, "length", where);
        chromosome.centromereAt = number(c, "centromere_at", where);
        chromosome.width = number(c, "width", where);
        if (chromosome.width <= 0)
            throw std::runtime_error(where + ": the width is not positive");
        chromosome.touching = c.value("touching").toBool();
        chromosome.crossing = c.value("crossing").toBool();
        chromosome.partner = c.value("partner").toInt(-1);
        truth.chromosomes.push_back(std::move(chromosome));
    }
    return truth;
}

std::vector<Proposal> readProposals(const QByteArray& json)
{
    const QJsonObject object = objectOf(json, "proposals");
    std::vector<Proposal> proposals;
    int index = 0;
    for (const QJsonValue& value : object.value("chromosomes").toArray()) {
        const QJsonObject c = value.toObject();
        const std::string where = "proposal " + std::to_string(index++);
        Proposal proposal;
        proposal.axis = axisOf(c, where);
        proposal.length =
            c.value("length").isDouble() ? c.value("length").toDouble() : polylineLength(proposal.axis);
        proposal.width = c.value("width").toDouble();
        if (!c.value("centromere").isNull() && !c.value("centromere").isUndefined())
            proposal.centromere = pointOf(c.value("centromere"), where);
        proposals.push_back(std::move(proposal));
    }
    return proposals;
}

std::vector<Proposal> baselineProposals(const TruthSpread& truth, double trim)
{
    std::vector<Proposal> proposals;
    for (const TrueChromosome& c : truth.chromosomes) {
        const double length = polylineLength(c.axis);
        const double cut = trim * c.width;
        Proposal p;
        p.axis = trim > 0 ? stretch(c.axis, cut, length - cut) : c.axis;
        p.length = trim > 0 ? polylineLength(p.axis) : c.length;
        const std::vector<Point> centromere = stretch(c.axis, c.centromereAt, c.centromereAt);
        p.centromere = centromere.empty() ? c.axis.front() : centromere.front();
        p.width = c.width;
        proposals.push_back(std::move(p));
    }
    return proposals;
}

QByteArray proposalsJson(const std::vector<Proposal>& proposals)
{
    QJsonArray chromosomes;
    for (const Proposal& p : proposals) {
        QJsonArray axis;
        for (const Point q : p.axis)
            axis.append(QJsonArray{q.x, q.y});
        QJsonObject chromosome{{"axis", axis}, {"length", p.length}, {"width", p.width}, {"confidence", 1}};
        chromosome.insert("centromere", p.centromere
                                            ? QJsonValue(QJsonArray{p.centromere->x, p.centromere->y})
                                            : QJsonValue(QJsonValue::Null));
        chromosomes.append(chromosome);
    }
    return QJsonDocument(QJsonObject{{"chromosomes", chromosomes}}).toJson(QJsonDocument::Compact);
}

ChromosomeOutcome judged(const TrueChromosome& truth, const Proposal& proposal)
{
    ChromosomeOutcome outcome;
    outcome.lengthError = std::abs(proposal.length - truth.length);
    outcome.lengthRight = outcome.lengthError <= std::max(0.02 * truth.length, 1.5);
    if (proposal.centromere) {
        outcome.centromereError =
            std::abs(nearestOn(truth.axis, *proposal.centromere).arc - truth.centromereAt);
        outcome.centromereRight = *outcome.centromereError <= std::max(0.05 * truth.length, 3.0);
    }
    return outcome;
}

SpreadScore scoreSpread(const TruthSpread& truth, const std::vector<Proposal>& proposals)
{
    SpreadScore score;
    score.condition = truth.condition;
    score.truths = truth.chromosomes;
    score.outcomes.resize(truth.chromosomes.size());
    score.proposals = static_cast<int>(proposals.size());

    std::vector<std::vector<Point>> proposalPoints;
    std::vector<Bounds> proposalBounds;
    for (const Proposal& p : proposals) {
        proposalPoints.push_back(evenlySpaced(p.axis));
        proposalBounds.push_back(boundsOf(p.axis));
    }
    std::vector<std::tuple<double, std::size_t, std::size_t>> candidates; // distance, truth, proposal
    for (std::size_t t = 0; t < truth.chromosomes.size(); ++t) {
        const TrueChromosome& c = truth.chromosomes[t];
        const std::vector<Point> truthPoints = evenlySpaced(c.axis);
        const Bounds truthBounds = boundsOf(c.axis);
        for (std::size_t p = 0; p < proposals.size(); ++p) {
            if (apart(truthBounds, proposalBounds[p], c.width))
                continue;
            const double mean =
                (meanDistance(truthPoints, proposals[p].axis) + meanDistance(proposalPoints[p], c.axis)) / 2;
            if (mean < c.width / 2)
                candidates.emplace_back(mean, t, p);
        }
    }
    std::ranges::sort(candidates);
    std::vector<bool> taken(proposals.size(), false);
    for (const auto& [mean, t, p] : candidates) {
        ChromosomeOutcome& outcome = score.outcomes[t];
        if (outcome.proposal >= 0 || taken[p])
            continue;
        taken[p] = true;
        outcome = judged(truth.chromosomes[t], proposals[p]);
        outcome.proposal = static_cast<int>(p);
        outcome.dragsToMend = dragsToMend(truth.chromosomes[t], proposals[p]);
    }
    score.falseProposals = static_cast<int>(std::ranges::count(taken, false));
    score.interactionsWithMending = mendingInteractions(score, proposals, proposalBounds);
    return score;
}

std::vector<Summary> summarise(const std::vector<SpreadScore>& scores)
{
    std::vector<std::string> order;
    std::map<std::string, Tally> byCondition;
    Tally all;
    for (const SpreadScore& score : scores) {
        if (!byCondition.contains(score.condition))
            order.push_back(score.condition);
        byCondition[score.condition].add(score);
        all.add(score);
    }
    std::vector<Summary> summaries;
    for (const std::string& condition : order)
        summaries.push_back(byCondition[condition].summary(condition));
    summaries.push_back(all.summary("all"));
    return summaries;
}

QByteArray summaryJson(const std::vector<Summary>& summaries)
{
    QJsonArray conditions;
    for (const Summary& s : summaries) {
        conditions.append(QJsonObject{
            {"condition", QString::fromStdString(s.condition)},
            {"spreads", s.spreads},
            {"chromosomes", s.chromosomes},
            {"proposals", s.proposals},
            {"found", s.found},
            {"precision", optionalNumber(s.precision)},
            {"length_error_median", optionalNumber(s.lengthErrorMedian)},
            {"length_error_p90", optionalNumber(s.lengthErrorP90)},
            {"length_right", s.lengthRight},
            {"centromere_error_median", optionalNumber(s.centromereErrorMedian)},
            {"centromere_error_p90", optionalNumber(s.centromereErrorP90)},
            {"centromere_right", s.centromereRight},
            {"isolated", QJsonObject{{"count", s.isolated},
                                     {"found", s.isolatedFound},
                                     {"length_right", s.isolatedLengthRight},
                                     {"centromere_right", s.isolatedCentromereRight}}},
            {"touching", QJsonObject{{"count", s.touching},
                                     {"found", s.touchingFound},
                                     {"length_within_5_percent", s.touchingWithin5Percent}}},
            {"crossing", QJsonObject{{"pairs", s.crossingPairs}, {"both_found", s.crossingBothFound}}},
            {"interactions_per_cell", s.interactionsPerCell},
            {"interactions_with_mending_per_cell", s.interactionsWithMendingPerCell}});
    }
    return QJsonDocument(QJsonObject{{"conditions", conditions}}).toJson(QJsonDocument::Indented);
}

std::string summaryTable(const std::vector<Summary>& summaries)
{
    std::string table =
        "| condition | spreads | chromosomes | found | precision | length error median / p90 (px) | length "
        "right "
        "| centromere error median / p90 (px) | centromere right | isolated: found / length / centromere "
        "right "
        "| touching: found / length within 5 % | crossing pairs both found | interactions per 46 "
        "| with mending |\n"
        "|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n";
    for (const Summary& s : summaries) {
        char interactions[64];
        std::snprintf(interactions, sizeof interactions, "%.0f | %.0f", s.interactionsPerCell,
                      s.interactionsWithMendingPerCell);
        table += "| " + s.condition + " | " + std::to_string(s.spreads) + " | " +
                 std::to_string(s.chromosomes) + " | " + percent(s.found, s.chromosomes) + " | " +
                 (s.precision ? percent(*s.precision, s.proposals) : "–") + " | " +
                 pixels(s.lengthErrorMedian) + " / " + pixels(s.lengthErrorP90) + " | " +
                 percent(s.lengthRight, s.chromosomes) + " | " + pixels(s.centromereErrorMedian) + " / " +
                 pixels(s.centromereErrorP90) + " | " + percent(s.centromereRight, s.chromosomes) + " | " +
                 percent(s.isolatedFound, s.isolated) + " / " + percent(s.isolatedLengthRight, s.isolated) +
                 " / " + percent(s.isolatedCentromereRight, s.isolated) + " | " +
                 percent(s.touchingFound, s.touching) + " / " +
                 percent(s.touchingWithin5Percent, s.touching) + " | " +
                 percent(s.crossingBothFound, s.crossingPairs) + " | " + interactions + " |\n";
    }
    return table;
}

} // namespace kg::scoring
