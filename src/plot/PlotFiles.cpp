/*
 * Reads and writes the plotters' two text files: the 2D settings as one comma-separated line of
 * quoted fields plus a grid line, and the 3D formula list as records of seven fields. Fields are
 * split and quoted by the shared list helpers, and numbers are checked with std::from_chars, so
 * any character left over rejects a field. On a bad field, readGraphSettings returns all the
 * defaults. readFormulaList instead stops with ok cleared and keeps the records read so far.
 */
#include "plot/PlotFiles.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/QuotedLines.h"

#include <charconv>
#include <cmath>

namespace vuvovo {

namespace {

// Accepts only a text that from_chars reads completely as a long long: "12" gives 12, while
// "12.5", "+5", "12 ", an empty text or a number beyond the long long range give nothing.
std::optional<long long> wholeNumber(std::string_view text) {
    long long v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<double> finiteNumber(std::string_view text) {
    // std::from_chars takes no leading '+', so one is stripped first: "+1.5" reads as 1.5, but
    // "++1" still fails.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // Trailing characters reject the field: "1.5x" gives nothing.
    if (r.ptr != text.data() + text.size()) return std::nullopt;
    if (r.ec == std::errc::result_out_of_range) {
        // The largest values are written with 15 digits, past the range: the calculator's
        // reader still takes them, so that a saved list opens again.
        try {
            return readNumber(text);
        } catch (const CalcError&) {
            return std::nullopt;
        }
    }
    // A parse error, such as an empty field, gives nothing, and so does an "inf" or "nan" text
    // that from_chars does read.
    if (r.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string numberField(double v) {
    return formatGeneral(v);
}

} // namespace

// Each of the seven texts, then the mode name, the second formula and the three colours, in the
// order readGraphSettings takes by index 0 to 11; the grid flag goes on its own line as "1" or
// "0".
std::string writeGraphSettings(const GraphSettings& s) {
    std::string line;
    for (const std::string* text :
         {&s.formula1, &s.xFrom, &s.xTo, &s.yUp, &s.yDown, &s.step, &s.decimals}) {
        line += quoteField(*text);
        line += ',';
    }
    line += quoteField(plotModeText(s.mode)) + ',' + quoteField(s.formula2);
    for (int c : s.colours)
        line += ',' + std::to_string(c & 0xFFFFFF);
    return line + "\r\n" + (s.grid ? "1" : "0") + "\r\n";
}

GraphSettings readGraphSettings(std::string_view text) {
    const GraphSettings defaults;
    const std::vector<std::string_view> lines = textLines(text);
    if (lines.empty()) return defaults;
    const std::vector<ListField> f = lineFields(lines[0], ',');
    // Twelve fields are needed: seven texts, the mode at 7, formula2 at 8 and the colours at 9 to
    // 11; any further fields are ignored.
    if (f.size() < 12) return defaults;
    GraphSettings s;
    std::string* texts[] = {&s.formula1, &s.xFrom, &s.xTo, &s.yUp, &s.yDown, &s.step, &s.decimals};
    for (int i = 0; i < 7; ++i)
        *texts[i] = f[std::size_t(i)].text;
    const std::optional<PlotMode> mode = plotModeFromText(f[7].text);
    // An unknown mode name, or a colour that is not a whole number, gives up the whole line for
    // the defaults, not just that field.
    if (!mode) return defaults;
    s.mode = *mode;
    s.formula2 = f[8].text;
    for (int i = 0; i < 3; ++i) {
        const std::optional<long long> c = wholeNumber(f[std::size_t(9 + i)].text);
        if (!c) return defaults;
        s.colours[i] = static_cast<int>(*c & 0xFFFFFF);
    }
    // The grid line may be absent, which leaves grid false; any whole number but 0 turns it on, so
    // "2" reads as true and "yes" as false.
    if (lines.size() > 1) {
        const std::vector<ListField> g = lineFields(lines[1], ',');
        const std::optional<long long> grid = wholeNumber(g.front().text);
        s.grid = grid && *grid != 0;
    }
    return s;
}

FormulaList readFormulaList(std::string_view text) {
    std::vector<ListField> fields;
    for (std::string_view line : textLines(text)) {
        std::vector<ListField> lf = lineFields(line, ',');
        // An empty line, or the empty field after a closing comma, separates nothing.
        for (ListField& field : lf)
            if (field.quoted || !field.text.empty()) fields.push_back(std::move(field));
    }
    FormulaList out;
    // Fields are taken seven at a time across line ends, so a record may span lines; 15 fields
    // give two records, and the one left over clears ok.
    for (std::size_t i = 0; i + 7 <= fields.size(); i += 7) {
        FormulaEntry e;
        e.formula = fields[i].text;
        double* numbers[] = {&e.yHigh, &e.yLow, &e.xHigh, &e.xLow, &e.zLimit};
        for (std::size_t n = 0; n < 5; ++n) {
            const std::optional<double> v = finiteNumber(fields[i + 1 + n].text);
            if (!v) {
                // A bad number stops the reading; entries keeps the complete records before it.
                out.ok = false;
                return out;
            }
            *numbers[n] = *v;
        }
        const std::optional<double> p = finiteNumber(fields[i + 6].text);
        // The bound of 1e9 keeps the later cast to int defined; nearbyint rounds in the current
        // mode, so under the default ties-to-even 20.5 gives 20.
        if (!p || std::fabs(*p) > 1e9) {
            out.ok = false;
            return out;
        }
        e.perspective = static_cast<int>(std::nearbyint(*p));
        out.entries.push_back(std::move(e));
    }
    if (fields.size() % 7 != 0) out.ok = false; // a record cut short at the end
    return out;
}

std::string writeFormulaList(const std::vector<FormulaEntry>& entries) {
    std::string out;
    for (const FormulaEntry& e : entries) {
        out += quoteField(e.formula);
        for (double v : {e.yHigh, e.yLow, e.xHigh, e.xLow, e.zLimit})
            out += ',' + numberField(v);
        // The perspective is written as a whole number, which finiteNumber reads back unchanged.
        out += ',' + std::to_string(e.perspective) + "\r\n";
    }
    return out;
}

// For "sin(x):wave" the title is "wave"; a formula without a colon has an empty title.
std::string formulaTitle(const std::string& formula) {
    const std::size_t colon = formula.find(':');
    return colon == std::string::npos ? std::string() : formula.substr(colon + 1);
}

} // namespace vuvovo
