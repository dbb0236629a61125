/*
 * Reads and checks a solver window's field texts, then runs its formula. `solve` hands the work to
 * `SolverRun`, the only friend of `SolverValues`, which fills in the values, the given marks and
 * the texts the formula then reads. The formula writes its results back through `set` or
 * `setText`. The return is a `SolverOutcome` holding the texts, the given marks and the
 * explanations as they stand when the run ends, whatever its verdict.
 */
#include "collection/Solver.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <algorithm>

namespace vuvovo {

namespace {
// True for an empty text too, so under `givenWhenNotEmpty` a field of only blanks or tabs does not
// count as given.
bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}
} // namespace

SolverValues::SolverValues(int fieldCount, char separator, SolverWriter writer)
    : values_(static_cast<size_t>(fieldCount), 0.0), given_(static_cast<size_t>(fieldCount)),
      set_(static_cast<size_t>(fieldCount)), texts_(static_cast<size_t>(fieldCount)),
      separator_(separator), writer_(std::move(writer)) {}

int SolverValues::givenCount() const {
    return static_cast<int>(std::count(given_.begin(), given_.end(), true));
}

void SolverValues::set(int index, double value) {
    // The text first: a value it cannot write leaves the field as it was.
    std::string text = writer_ ? writer_(value, separator_) : formatGeneral(value, separator_);
    values_.at(slot(index)) = value;
    setText(index, text);
}

void SolverValues::setText(int index, const std::string& text) {
    set_.at(slot(index)) = true;
    texts_.at(slot(index)) = text;
}

// The one friend of SolverValues: fills in what the reading found.
struct SolverRun {
    // The steps run in a fixed order: read the inputs, count them, check them, run the formula,
    // then write back the given fields. The first step that fails ends the run with that step's
    // verdict.
    static SolverOutcome run(const SolverDeclaration& d, const std::vector<std::string>& texts,
                             char separator) {
        const int n = d.fieldCount();
        SolverValues v(n, separator, d.writer);
        // A shorter `texts` leaves the remaining fields with empty text.
        for (int i = 1; i <= n; ++i)
            v.texts_[SolverValues::slot(i)] =
                i <= static_cast<int>(texts.size()) ? texts[SolverValues::slot(i)] : std::string();
        // Copies the state at the moment of the verdict, so results written before a fault are
        // kept in the outcome.
        auto outcome = [&v](SolverVerdict verdict) {
            return SolverOutcome{verdict, v.texts_, v.given_, v.lines, v.numbers, {}};
        };
        try {
            for (int i = 1; i <= std::min(n, d.inputCount()); ++i) {
                std::string& text = v.texts_[SolverValues::slot(i)];
                // Each input's stored text keeps its commas turned into points, and that is the
                // text the outcome returns.
                std::replace(text.begin(), text.end(), ',', '.');
                const double value = readFieldText(text);
                v.values_[SolverValues::slot(i)] = value;
                v.given_[SolverValues::slot(i)] =
                    d.givenWhenNotEmpty ? !isBlank(text) : value != 0.0;
            }
        } catch (const CalcError&) {
            return outcome(SolverVerdict::InputFault);
        }

        const int given = v.givenCount();
        const int min = d.needed ? d.needed(v) : d.minGiven;
        // A `needed` rule makes the count exact. For example, with `minGiven = maxGiven = 1`, two
        // given inputs give TooMany and none gives TooFew.
        const int max = d.needed ? min : d.maxGiven;
        if (given < min) return outcome(SolverVerdict::TooFew);
        if (given > max) return outcome(SolverVerdict::TooMany);
        if (d.check) {
            SolverOutcome refused = outcome(SolverVerdict::Refused);
            refused.message = d.check(v);
            if (!refused.message.empty()) return refused;
        }

        try {
            if (d.formula) d.formula(v);
            // Given inputs the formula did not write are written again through `set`, so they take
            // the writer's format.
            for (int i = 1; i <= n; ++i)
                if (v.given(i) && !v.isSet(i)) v.set(i, v[i]);
        } catch (const CalcError&) {
            return outcome(SolverVerdict::InputFault);
        } catch (const SolverStopped&) {
            return outcome(SolverVerdict::Stopped);
        }
        return outcome(SolverVerdict::Solved);
    }
};

SolverOutcome solve(const SolverDeclaration& declaration, const std::vector<std::string>& texts,
                    char separator) {
    return SolverRun::run(declaration, texts, separator);
}

// The separator is ignored, so the text always uses a point.
std::string blankAndPointText(double value, char /*separator*/) {
    return numberText(value);
}

} // namespace vuvovo
