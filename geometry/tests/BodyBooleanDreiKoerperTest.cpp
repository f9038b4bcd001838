// A work piece and two tool bodies that overlap each other inside it: where the line along which two
// bodies meet enters the third, the cross-sections change, and a corner of a cross-section may lie
// on one face split only by another body's boundary.
#include "geometry/tests/BodyBooleanTestHilfen.h"

#include <cmath>
#include <optional>

namespace body_boolean_drei_koerper_test
{
namespace
{
struct Werkzeug
{
    Box box;
    CPunkt achse;
    double dWinkel;
};

struct Fall
{
    const char* name;
    Werkzeug b, c;
    // The volume of the work piece minus both tools, when known in closed form.
    std::optional<double> dDifferenz;
};

// The work piece is the cube [0, 2]³; each tool is turned about its centre.
const Fall s_faelle[] = {
    // [1, 2]³ and [0.5, 1.5]² × [0, 1.5] share [1, 1.5]³: 1 + 1.5 − 0.125 is cut away.
    {"upright",
     {{1, 1, 1, 3, 3, 3}, CPunkt(0, 0, 1), 0.0},
     {{0.5, 0.5, -1, 1.5, 1.5, 1.5}, CPunkt(0, 0, 1), 0.0},
     5.625},
    {"tilted about x and y",
     {{-1, -1, 0.7, 3, 3, 1.3}, CPunkt(1, 0, 0), std::atan(0.3)},
     {{1.2, -1, -1, 1.8, 3, 3}, CPunkt(0, 1, 0), std::atan(0.5)},
     std::nullopt},
    {"crossing slabs",
     {{0.8, -1, 0.8, 2.8, 3, 2.4}, CPunkt(1, 0, 0), 0.3},
     {{-1, 0.7, 0.5, 3, 1.6, 1.5}, CPunkt(0, 1, 0), 0.4},
     std::nullopt},
    {"turned about diagonals",
     {{0.5, 0.5, 0.5, 2.5, 2.5, 2.5}, CPunkt(1, 1, 0), 0.5},
     {{-0.5, -0.5, -0.5, 1.2, 1.2, 1.2}, CPunkt(1, -1, 0), 0.6},
     std::nullopt},
    {"turned about skew axes",
     {{0.6, 0.3, 0.5, 2.6, 2.2, 1.9}, CPunkt(1, 2, 0.5), 0.37},
     {{-0.4, 0.5, 0.2, 1.3, 2.5, 1.6}, CPunkt(-1, 0.5, 2), 0.41},
     std::nullopt},
};

Koerper Gedreht(const Werkzeug& w)
{
    return w.dWinkel == 0.0 ? Quader(w.box) : GedrehterQuader(w.box, w.achse, w.dWinkel);
}

class DreiKoerper : public ::testing::TestWithParam<Fall>
{
protected:
    void SetUp() override
    {
        werkstueck = Quader({0, 0, 0, 2, 2, 2});
        set1.Add(werkstueck);
        b = Gedreht(GetParam().b);
        c = Gedreht(GetParam().c);
        werkzeuge.Add(b);
        werkzeuge.Add(c);
    }

    // The work piece minus one tool and then the other: no body of these meets two others.
    double NacheinanderAbgezogen()
    {
        const CKoerperArray ohneB = Differenz(werkstueck, b);
        EXPECT_EQ(ohneB.GetSize(), 1);
        const CKoerperArray rest = Differenz(ohneB.GetAt(1), c);
        EXPECT_TRUE(AlleGeschlossen(rest));
        return Volumen(rest);
    }

    Koerper werkstueck, b, c;
    CKoerperArray set1{1}, werkzeuge{1};
};

TEST_P(DreiKoerper, DieDifferenzNimmtBeideWerkzeugeWeg)
{
    CKoerperOperation op(&set1, nullptr, &werkzeuge, nullptr);
    CKoerperArray rest(1);
    op.GetErgebnis(rest);
    EXPECT_TRUE(AlleGeschlossen(rest));
    EXPECT_NEAR(Volumen(rest), NacheinanderAbgezogen(), 1e-9);
    if (GetParam().dDifferenz)
    {
        EXPECT_NEAR(Volumen(rest), *GetParam().dDifferenz, 1e-9);
    }
}

TEST_P(DreiKoerper, DieSchnittmengeErgaenztDieDifferenz)
{
    CKoerperOperation op(&set1, nullptr, &werkzeuge, nullptr);
    CKoerperArray schnitt(1);
    op.GetSchnittmenge(schnitt);
    EXPECT_TRUE(AlleGeschlossen(schnitt));
    EXPECT_NEAR(Volumen(schnitt), 8.0 - NacheinanderAbgezogen(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(ZweiWerkzeugeImWerkstueck, DreiKoerper, ::testing::ValuesIn(s_faelle),
                         [](const auto& info)
                         {
                             std::string s = info.param.name;
                             for (char& ch : s)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return s;
                         });

TEST(DreiKoerper, DreiSichUeberlappendeQuaderWerdenVereinigt)
{
    // [0, 2]³, [1, 3]³ and [0.5, 2.5]² × [−1, 1.5]: 8 + 8 + 10 − 1 − 3.375 − 1.125 + 0.5.
    CKoerperArray set1(1);
    for (const Box& box : {Box{0, 0, 0, 2, 2, 2}, Box{1, 1, 1, 3, 3, 3}, Box{0.5, 0.5, -1, 2.5, 2.5, 1.5}})
        set1.Add(Quader(box));
    CKoerperOperation op(&set1, nullptr, nullptr, nullptr);
    CKoerperArray out(1);
    op.GetErgebnis(out);
    EXPECT_TRUE(AlleGeschlossen(out));
    EXPECT_NEAR(Volumen(out), 21.0, 1e-9);
}
} // namespace
} // namespace body_boolean_drei_koerper_test
