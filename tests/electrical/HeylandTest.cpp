/*
 * Exercises the Heyland circle-diagram code in two steps. heylandFirstStep turns supply values,
 * nameplate values and no-load and locked-rotor test values into rated-point figures, an error
 * text and drawing strokes. heylandSecondStep reads the diagram state f.c back at a chosen slip in
 * percent. The tests cover the default design, the order of input checks, the slip range, the
 * line-circle helper and round trips through the diagram.
 */
#include "electrical/Heyland.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vuvovo;

namespace {

// In declaration order the fields are un 380, in 87, fn 50, p 1, po 5.7, io 36.4, pk 80, ik 367,
// mk 150 and star false, the same order the cross-check builds them in.
HeylandInput designDefaults() {
    return {380, 87, 50, 1, 5.7, 36.4, 80, 367, 150, false};
}

TEST(Heyland, DesignDefaultsGiveACompleteDiagram) {
    const HeylandFirst f = heylandFirstStep(designDefaults());
    ASSERT_EQ(f.error, "");
    EXPECT_DOUBLE_EQ(f.mP, 3 * 380);
    // mM is expected to be mP over the angular supply frequency, 1140 / (2π · 50) ≈ 3.63.
    EXPECT_NEAR(f.mM, 3 * 380 / (6.28318530717958 * 50), 1e-9);
    EXPECT_GT(f.breakdownTorque, 150);
    EXPECT_GT(f.cosPhiN, 0.5);
    EXPECT_LT(f.cosPhiN, 1);
    EXPECT_GT(f.slipN, 0);
    EXPECT_LT(f.slipN, 10);
    EXPECT_GT(f.etaN, 50);
    EXPECT_LT(f.etaN, 100);
    // With fn 50 and one pole pair the synchronous speed is 50 · 60 / 1 = 3000, so a rated slip of
    // 2 % would give 2940.
    EXPECT_NEAR(f.speedN, 3000 * (1 - f.slipN / 100), 1e-9);
    // The circle, the test currents, power and torque lines, the breakdown, the rated point,
    // the slip line and its ten ticks of two strokes.
    EXPECT_GE(f.strokes.size(), 20u + 15u);
    EXPECT_TRUE(f.strokes.front().circle);
}

TEST(Heyland, ChecksInOrder) {
    // Each case replaces only the rated current, no-load current, locked current, no-load power
    // and locked power, and names the error it expects.
    struct Case {
        double in, io, ik, po, pk;
        const char* error;
    };
    const Case cases[] = {
        {30, 36.4, 367, 5.7, 80, "Error In < Io"},
        {30, 36.4, 30, 90, 80, "Error In < Io"}, // before the others
        {87, 36.4, 30, 5.7, 80, "Error Ik < Io"},
        {400, 36.4, 367, 5.7, 80, "Error In > Ik"},
        {87, 36.4, 367, 90, 80, "Error Po > Pk"},
        {87, 36.4, 367, -1, 80, "Input Error"},
        {87, 36.4, 367, 60, 80, "Input Error"}, // more power than the test current carries
    };
    for (const Case& c : cases) {
        HeylandInput in = designDefaults();
        in.in = c.in, in.io = c.io, in.ik = c.ik, in.po = c.po, in.pk = c.pk;
        const HeylandFirst f = heylandFirstStep(in);
        EXPECT_EQ(f.error, c.error) << c.in << " " << c.ik << " " << c.po;
        // A failed check yields no strokes at all, not a partial diagram.
        EXPECT_TRUE(f.strokes.empty());
    }
    // A pointer-to-member loop sets each of un, fn, p and mk in turn to zero and then to a
    // negative value, and every one must give Input Error.
    for (double HeylandInput::*field :
         {&HeylandInput::un, &HeylandInput::fn, &HeylandInput::p, &HeylandInput::mk}) {
        for (double bad : {0.0, -1.0}) {
            HeylandInput in = designDefaults();
            in.*field = bad;
            const HeylandFirst f = heylandFirstStep(in);
            EXPECT_EQ(f.error, "Input Error");
            EXPECT_TRUE(f.strokes.empty());
        }
    }
}

TEST(Heyland, SlipLimits) {
    const HeylandFirst f = heylandFirstStep(designDefaults());
    // Slip is accepted in the closed range −100 to 100, the error texts end with a space, and an
    // out-of-range call draws nothing.
    EXPECT_EQ(heylandSecondStep(f.c, 150).error, "Error s > 100% ");
    EXPECT_EQ(heylandSecondStep(f.c, -100.5).error, "Error s < -100% ");
    EXPECT_EQ(heylandSecondStep(f.c, 100).error, "");
    EXPECT_EQ(heylandSecondStep(f.c, -100).error, "");
    EXPECT_TRUE(heylandSecondStep(f.c, 150).strokes.empty());
}

TEST(Heyland, LineMissingTheCircleThrows) {
    // A line at y = 5 misses the unit circle, and the vertical line x = 1, which only touches it,
    // must throw as well. For the line running from x = −2 to x = 2, the flag picks the crossing:
    // true gives x = 1 and false gives x = −1.
    EXPECT_ANY_THROW(lineCircleIntersection({0, 5}, {1, 5}, {0, 0}, 1, true));
    EXPECT_ANY_THROW(lineCircleIntersection({1, 0}, {1, 5}, {0, 0}, 1, true));
    const Pt p = lineCircleIntersection({-2, 0}, {2, 0}, {0, 0}, 1, true);
    EXPECT_NEAR(p.x, 1, 1e-12);
    EXPECT_NEAR(lineCircleIntersection({-2, 0}, {2, 0}, {0, 0}, 1, false).x, -1, 1e-12);
}

// The diagram read at slip 0, 100 % and the rated slip gives back the tests and the
// nameplate, for both connections and several pole pairs.
TEST(Heyland, CrossCheckInvariants) {
    struct Motor {
        double un, in, fn, po, io, pk, ik, mk;
    };
    const Motor motors[] = {
        {380, 87, 50, 5.7, 36.4, 80, 367, 150},
        {400, 30, 50, 1.2, 12, 25, 150, 60},
        {690, 200, 60, 9, 70, 160, 900, 300},
    };
    // 3 motors × 2 connections × 3 pole pairs make 18 runs, and SCOPED_TRACE names the one that
    // fails.
    for (const Motor& m : motors)
        for (bool star : {true, false})
            for (double p : {1.0, 2.0, 3.0}) {
                const HeylandInput in{m.un, m.in, m.fn, p, m.po, m.io, m.pk, m.ik, m.mk, star};
                SCOPED_TRACE(::testing::Message()
                             << "Un " << m.un << (star ? " star" : " delta") << " p " << p);
                const HeylandFirst f = heylandFirstStep(in);
                ASSERT_EQ(f.error, "");
                const double tol = 1e-6;

                // At zero slip the diagram must give back the no-load current, with no output
                // power or torque, at synchronous speed fn · 60 / p. For the 60 Hz motor with p =
                // 3 that is 1200.
                const HeylandSecond idle = heylandSecondStep(f.c, 0);
                ASSERT_EQ(idle.error, "");
                EXPECT_NEAR(idle.current, m.io, tol * m.io);
                EXPECT_NEAR(idle.power, 0, tol);
                EXPECT_NEAR(idle.torque, 0, tol);
                EXPECT_NEAR(idle.speed, m.fn * 60 / p, tol);

                // At 100 % slip the rotor stands still, so the locked-rotor current and torque
                // must come back with no mechanical power.
                const HeylandSecond locked = heylandSecondStep(f.c, 100);
                ASSERT_EQ(locked.error, "");
                EXPECT_NEAR(locked.current, m.ik, tol * m.ik);
                EXPECT_NEAR(locked.torque, m.mk, tol * m.mk);
                EXPECT_NEAR(locked.power, 0, tol);
                EXPECT_NEAR(locked.speed, 0, tol);

                // At the rated slip the second step must reproduce the first step's rated figures,
                // and torque gets a looser 1e-5 relative tolerance than the rest.
                const HeylandSecond rated = heylandSecondStep(f.c, f.slipN);
                ASSERT_EQ(rated.error, "");
                EXPECT_NEAR(rated.current, m.in, tol * m.in);
                EXPECT_NEAR(rated.power, f.powerN, tol * f.powerN);
                EXPECT_NEAR(rated.cosPhi, f.cosPhiN, tol);
                EXPECT_NEAR(rated.eta, f.etaN, tol * 100);
                EXPECT_NEAR(rated.speed, f.speedN, tol * f.speedN);
                EXPECT_NEAR(rated.torque, f.torqueN, 1e-5 * f.torqueN);
            }
}

} // namespace
