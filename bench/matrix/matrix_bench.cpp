// The matrix calculator's work as a user waits for it: Result of a 10 x 10 product and a
// transpose with every cell written into the grid, and the linear-system window's work for
// ten unknowns (eleven determinants and the fields). Each should stay well under a frame.
#include "collection/MDIFormMain.h"
#include "matrix/Determinant.h"
#include "matrix/FormDetNxN.h"
#include "matrix/FormMatrize.h"
#include "support/WindowBenchMain.h"

#include <QApplication>
#include <QTableWidget>
#include <benchmark/benchmark.h>

#include <random>

using namespace vuvovo;

namespace {

// Set by the wrapper in main for the length of the run and reset to null afterwards; every
// benchmark here drives this one form.
FormMatrize* window = nullptr;

// A fixed seed gives the same matrix on every run; each cell is a whole number from -9 to 9
// followed by ",5", such as "-3,5".
MatrixTexts randomTexts(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> entry(-9, 9);
    MatrixTexts t;
    for (auto& row : t)
        for (std::string& cell : row)
            cell = std::to_string(entry(rng)) + ",5";
    return t;
}

// Only showResult is timed; clearing, loading A, starting the product and typing B into the grid
// happen with the timer paused.
void BM_MultiplicationResult(benchmark::State& state) {
    const MatrixTexts a = randomTexts(1);
    const MatrixTexts b = randomTexts(2);
    for (auto _ : state) {
        state.PauseTiming();
        window->clearMatrices();
        window->setMatrixA(a);
        window->startMultiplication();
        for (int r = 0; r < kMatrixSize; ++r)
            for (int c = 0; c < kMatrixSize; ++c)
                window->gridB()->item(r, c)->setText(QString::fromStdString(b[r][c]));
        state.ResumeTiming();
        window->showResult();
    }
}
BENCHMARK(BM_MultiplicationResult)->Unit(benchmark::kMillisecond);

// A is set once, so each round transposes the previous round's result.
void BM_Transpose(benchmark::State& state) {
    window->setMatrixA(randomTexts(3));
    for (auto _ : state)
        window->transpose();
}
BENCHMARK(BM_Transpose)->Unit(benchmark::kMillisecond);

// Ten equations: A as coefficients and b = 1 to 10, solved by the solver window opened on the
// form.
void BM_LinearSystemTenUnknowns(benchmark::State& state) {
    window->setMatrixA(randomTexts(4));
    VectorTexts b;
    for (int i = 0; i < kMatrixSize; ++i)
        b[i] = std::to_string(i + 1);
    window->setVectorB(b);
    window->setEquationsMode(true);
    FormDetNxN* solver = FormDetNxN::showFor(window);
    for (auto _ : state)
        solver->activate();
    // The check runs after the loop; ten unknowns and a nonzero d show the system was solved.
    if (solver->unknowns() != kMatrixSize || solver->d() == 0) state.SkipWithError("not solved");
    closeFormulaCollection();
}
BENCHMARK(BM_LinearSystemTenUnknowns)->Unit(benchmark::kMillisecond);

// The model alone: one 10 x 10 determinant.
void BM_Determinant10(benchmark::State& state) {
    // The text is read once, outside the loop, so the loop times the determinant alone.
    const MatrixValues m = readMatrix(randomTexts(5));
    for (auto _ : state)
        benchmark::DoNotOptimize(ModuleDetermi::Determinant(m, kMatrixSize));
}
BENCHMARK(BM_Determinant10);

} // namespace

int main(int argc, char** argv) {
    // The form is shown and its events processed before any benchmark runs.
    return vuvovo::runWindowBenchmarks(argc, argv, [](const std::function<void()>& run) {
        FormMatrize form;
        form.show();
        QApplication::processEvents();
        window = &form;
        run();
        closeFormulaCollection();
        // Windows queued for deletion are deleted here, while the form still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = nullptr;
    });
}
