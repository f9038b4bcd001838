// The machining lines of one description of the P8/P10 converter. The description's type picks the
// conversion: most make one line of a fixed code whose variant names the side and the reference
// end; cuts, housings and laps correct their positions for the tilt of the cut and split a cut
// wider than the machine's tool into passes of 0.9 of the tool's diameter.
//
// Notation: L(n), A(n) and I(n) read column n as a length in metres, an angle in degrees and a
// whole number; S is the side without its sign, E the reference end (2 from the start, 3 from the
// far end), R the reference side; H, B and Lm the member's height, width and length; Q is the
// member's measure across the reference side (H for R 2 or 4, else B) and Q′ the other one. Angles
// are turned into radians before tan, sin and cos and back after atan2.
#include "cnc/writers/HundeggrDatei.h"
#include "cnc/writers/P10Beschreibung.h"
#include "geometry/MaschinenVektor.h"
#include "geometry/Parameter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace
{
// More passes than this are no machining of a member: a tool setting of almost 0.
constexpr int kGroessteDurchgaenge = 10000;
// A sine, cosine or tangent this small is 0 as a divisor.
constexpr double kKleinsterTeiler = 1e-9;

// Converts one description and is used up by it. It holds references to the data file, the
// description and the tool settings, so all three must outlive it; the measures and the side, end
// and reference side are read once in the constructor.
class CZeilenUmwandlung
{
public:
    CZeilenUmwandlung(CHundeggrDatei& datei, const Beschreibung& b)
        : m_Datei(datei), m_B(b), m_W(datei.GetWerkzeuge()), H(datei.GetHoehe()), B(datei.GetBreite()),
          Lm(datei.GetLaenge()), S(std::abs(b.m_nSeite)), E(b.Stirnart()), R(b.GetOrientierung()),
          Q(R == 2 || R == 4 ? H : B), Qs(R == 2 || R == 4 ? B : H)
    {
    }

    void Konvertiere()
    {
        // A type without a case makes no record and no report. Blattfraese is reached directly for
        // type 16 and also from types 15, 19 and 28, so a change there touches all four.
        switch (m_B.m_nTyp)
        {
        case 1:
            return Schnitt();
        case 2:
            return Typ2();
        case 3:
        case 4:
            return Typ3und4();
        case 5:
            return Typ5();
        case 6:
            return Typ6();
        case 7:
            return Typ7();
        case 8:
            return Typ8();
        case 10:
            return Typ10();
        case 11:
            return Typ11();
        case 12:
        case 14:
            return Typ12und14();
        case 15:
            return Typ15();
        case 16:
            return Blattfraese();
        case 17:
            return Typ17();
        case 18:
            return Typ18();
        case 19:
            return Typ19();
        case 21:
            return Typ21();
        case 23:
            return Typ23();
        case 24:
            return Typ24();
        case 26:
            return Typ26();
        case 27:
            return Hobeln();
        case 28:
            return Typ28();
        case 31:
            return Typ31();
        case 32:
            return Typ32();
        case 33:
            return Typ33();
        case 34:
            return Typ34();
        case 35:
            return Typ35();
        case 111:
            return Typ111();
        case 301:
        case 302:
            return Typ301und302();
        case 401:
        case 402:
            return Typ401und402();
        default:
            return;
        }
    }

private:
    using Werte = CHundeggrDatei::Werte;

    double L(int n) const { return m_B.L(n); }
    double A(int n) const { return m_B.A(n); }
    int I(int n) const { return m_B.I(n); }
    static bool Ist(double a, double b) { return std::fabs(a - b) < 1e-9; }
    static double Tan(double dGrad) { return std::tan(GradZuBogen(dGrad)); }
    static double Sin(double dGrad) { return std::sin(GradZuBogen(dGrad)); }
    static double Cos(double dGrad) { return std::cos(GradZuBogen(dGrad)); }
    static double Atan2Grad(double y, double x) { return BogenZuGrad(std::atan2(y, x)); }
    // 1 for a machining measured from the far end or without a reference end, 0 from the start.
    int F() const { return E != 2 ? 1 : 0; }

    // z / n; a divisor of almost 0 gives no number, and the line whose value it is no machining.
    static double Teile(double z, double n)
    {
        // The NaN needs no check at the call: it runs on through the arithmetic and fails the
        // range test when the line is written, which drops that line and reports it.
        return std::fabs(n) < kKleinsterTeiler ? std::numeric_limits<double>::quiet_NaN() : z / n;
    }

    // The result of the write is not passed on, so a refused line does not hold back the later
    // lines of the same description.
    void Zeile(int nCode, int nVariante, const Werte& f, bool bZweiteForm = false)
    {
        if (bZweiteForm)
            m_Datei.SchreibeZeileZweiteForm(nCode, nVariante, f);
        else
            m_Datei.SchreibeZeile(nCode, nVariante, f);
    }

    // The whole number of passes q cut towards zero, 0 for none; −1, and the error file told, for
    // a count that is no count.
    int Durchgaenge(double q, int nCode, int nVariante)
    {
        // The negated comparison also catches NaN, as from a tool diameter of 0, and infinity. It
        // has to come before the cast, which is defined only for values an int can hold.
        if (!(q < kGroessteDurchgaenge))
        {
            m_Datei.MeldeUngueltig(nCode, nVariante);
            return -1;
        }
        // A quotient of 2.7 gives 2. The −1 of the refusal ends a caller's loop that counts down
        // to 1 before its first turn, so such a caller needs no test of its own.
        return q > 0.0 ? static_cast<int>(q) : 0;
    }

    // Type 1: a cut by a plane through a point given by two angles, restated for the long edge of
    // the reference side.
    void Schnitt()
    {
        const Ma_Vektor p(L(1), L(2), L(3));
        const double alpha = A(4);
        double beta = A(5);
        // A beta of −30 is handed on as 150.
        if (beta < 0.0)
            beta += 180.0;
        Ma_Vektor ecke;
        Ma_Vektor kreuzung;
        double alphaNeu = 0.0;
        double betaNeu = 0.0;
        // Fills ecke, kreuzung and the two new angles; of the points, x of kreuzung alone goes
        // into the line. The new angles are then turned into F3 and F4 by MaschinenWinkel.
        UebertrageAufSeite(R, p, ecke, kreuzung, B, H, alpha, beta, alphaNeu, betaNeu, E);
        Werte f{};
        f[1] = kreuzung.x;
        MaschinenWinkel(alphaNeu, betaNeu, f[3], f[4], F());
        Zeile(1, F(), f);
    }

    void Typ2()
    {
        Werte f{};
        f[1] = L(1);
        f[2] = L(2);
        f[3] = A(4);
        // Column 5 counts from the other leg of the right angle: 90 there is written as 0, and 60
        // as 30.
        f[4] = 90.0 - A(5);
        f[5] = L(3);
        f[8] = L(10);
        Zeile(1, F(), f);
    }

    void Typ3und4()
    {
        Werte f{};
        f[3] = A(5);
        f[4] = A(4);
        f[5] = L(6);
        f[6] = L(2);
        // Types 3 and 4 fill the same values and are told apart by the variant alone.
        Zeile(28, m_B.m_nTyp == 3 ? 1 : 0, f);
    }

    void Typ5()
    {
        const double x = L(1);
        const double w = L(5);
        // The angle is brought into 0 to 90 in two steps: first up by multiples of 180 until it is
        // not negative, then down by multiples of 90. From the start, 60 in column 4 gives 120 and
        // then 30; from the far end, −30 gives 150 and then 60. The second step subtracts and does
        // not mirror, so 120 becomes 30 and not 60.
        double phi = E == 3 ? A(4) : 180.0 - A(4);
        if (phi < 0.0)
            phi += 180.0 * std::ceil(-phi / 180.0);
        if (phi > 90.0)
            phi -= 90.0 * std::ceil((phi - 90.0) / 90.0);
        Werte f{};
        f[1] = x;
        f[3] = phi;
        if (m_B.IstSonderKerve() && S == 2)
        {
            // F4 is scaled by 10 as an angle is, so a length put there is first multiplied by
            // 1000: 0.08 m becomes 80 and is written as 800, the same tenths of a millimetre as in
            // a length column. The other lengths in F3 and F4 follow this rule.
            f[4] = 1000.0 * m_W.dVertikalfraeseBreite;
            f[6] = w;
            Zeile(22, 1, f);
        }
        else
        {
            f[2] = w;
            Zeile(2, 0, f);
        }
    }

    void Typ6()
    {
        double x = L(1);
        double y = L(2);
        double alpha = A(4);
        const double d = L(6);
        double e = L(7);
        const double t = H - d;
        if (!m_B.IstKehlbohle())
        {
            // Moves the point along the tilted axis by the height left above d and lengthens the
            // hole by the same stretch. With H 0.20, d 0.12 and 45 degrees, t is 0.08: x drops by
            // 0.08 and e grows by 0.113. The sign of alpha counts here, so the line that forces it
            // negative must stay below.
            x -= Tan(alpha) * t;
            e = Teile(t, Cos(alpha)) + e;
        }
        alpha = -std::fabs(alpha);
        const double beta = A(5);
        const int k = I(8);
        int nVariante = 0;
        // A Kehlbohle within a millimetre of the edge takes the member's height as its F6 instead
        // of its own y. Otherwise 10 in column 8 mirrors y across the width and keeps variant 0;
        // other values leave y as it is.
        if (y > 0.001 || !m_B.IstKehlbohle())
        {
            if (k == 10)
                y = B - y;
            else
                nVariante = k == 0 ? 1 : 0;
        }
        else
        {
            y = H;
            nVariante = k == 0 ? 1 : 0;
        }
        Werte f{};
        f[1] = x;
        f[2] = d;
        f[3] = beta;
        f[4] = alpha;
        f[5] = e;
        f[6] = y;
        f[9] = L(9);
        Zeile(26, nVariante, f);
    }

    void Typ7()
    {
        const bool bNull = I(8) == 0;
        Werte f{};
        f[1] = L(1);
        f[2] = L(6);
        f[3] = A(5);
        f[4] = -std::fabs(A(4));
        f[5] = L(7);
        // A column 8 other than 0 means the position is taken from the opposite edge: with B 0.12,
        // a 0.03 is written as 0.09, under variant 0.
        f[6] = bNull ? L(2) : B - L(2);
        f[9] = L(9);
        Zeile(27, bNull ? 1 : 0, f);
    }

    void Typ8()
    {
        double x = L(1);
        double y = L(2);
        const double alpha = -std::fabs(A(4));
        const double d = L(6);
        double e = L(7);
        const int k = I(8);
        int nVariante = 3;
        if (k != 0)
        {
            nVariante = 2;
            y = B - y;
        }
        // Where d reaches beyond the member's height, the surplus is taken off the depth along the
        // tilted axis and x is moved to match. With H 0.20, d 0.25 and 45 degrees, e loses 0.071
        // and x gains 0.05, since alpha is already negative and so is its tangent.
        if (d > H)
        {
            const double t = d - H;
            e -= Teile(t, Cos(alpha));
            x -= Tan(alpha) * t;
        }
        Werte f{};
        f[1] = x;
        f[2] = d;
        f[3] = A(5);
        f[4] = alpha;
        f[5] = e;
        f[6] = y;
        // Column 9 goes into F7 here, while types 6 and 7 put it into F9.
        f[7] = L(9);
        Zeile(26, nVariante, f);
    }

    void Typ10()
    {
        // What is left of the measure after columns 9 and 7. F6 gets column 7 when this rest
        // equals it, that is when column 9 and twice column 7 fill the measure: 0.20 with 0.14 and
        // 0.03 leaves 0.03, so F6 is 0.03. Otherwise F6 is 0.
        double g = (S == 1 || S == 3 ? Qs : Q) - L(9) - L(7);
        int nVariante = 0;
        double y = 0.0;
        switch (S)
        {
        case 1:
            nVariante = F();
            y = Q - L(2);
            break;
        case 2:
            nVariante = F() + 2;
            y = L(2);
            break;
        case 3:
            nVariante = F();
            y = L(2);
            break;
        case 4:
            nVariante = F() + 2;
            y = Qs - L(2);
            break;
        default:
            g = 0.0;
            break;
        }
        Werte f{};
        f[1] = L(1);
        f[3] = 90.0;
        f[5] = y;
        f[6] = IsZero(g - L(7)) ? L(7) : 0.0;
        Zeile(16, nVariante, f);
        // A column 6 more than a millimetre short of the set Zapfenlaenge gets a square end cut as
        // a second record.
        if (L(6) + 0.001 < m_W.dZapfenlaenge)
            Typ32();
    }

    // Makes three records: the groove under code 16, then two cuts under code 1, one turned by 90
    // degrees against the groove's angle and one at that angle, set off along the member by column
    // 6.
    void Typ11()
    {
        double alpha = A(4);
        double w = L(1);
        const double o = L(6);
        const double D = L(7);
        double gamma = 0.0;
        int b = 0;
        double fq = 0.0;
        if (S == 2)
        {
            if (E == 2)
                b = 2;
            else
            {
                b = 3;
                alpha = 180.0 - alpha;
            }
            // Gamma is the lean away from square, and the position is carried across the member by
            // its tangent. With Q 0.20, an alpha of 60 moves w by +0.115 and an alpha of 120 by
            // −0.115. On side 4 gamma stays 0 and w is left alone.
            gamma = alpha > 90.0 ? alpha - 90.0 : 90.0 - alpha;
            w = alpha > 90.0 ? w - Tan(gamma) * Q : w + Tan(gamma) * Q;
            fq = L(2);
        }
        else if (S == 4)
        {
            if (E == 2)
            {
                b = 2;
                alpha = 180.0 - alpha;
            }
            else
                b = 3;
            fq = Qs - L(2);
        }
        Werte f{};
        f[1] = w;
        f[3] = alpha;
        f[5] = fq;
        // Only compared: a cosine of 0 makes the groove no full-depth one.
        f[6] = IsZero(Teile(Q, Cos(gamma)) - L(9) - 2.0 * D) ? D : 0.0;
        Zeile(16, b, f);

        const double G = alpha;
        // Keeps the groove's position for the second cut before w is moved for the first one.
        double h = w;
        Werte erste{};
        int nVariante = 0;
        if (E == 2)
        {
            if (G > 90.0)
            {
                erste[3] = G - 90.0;
                // The offset is measured square to the cut, so its run along the member is longer
                // by the sine: 0.04 at 120 degrees becomes 0.046. It is subtracted from the start
                // and added from the far end.
                h -= Teile(o, Sin(180.0 - G));
            }
            else
            {
                erste[3] = G + 90.0;
                w = h - Teile(Q, Tan(alpha));
                // Where the first cut is given on the opposite edge, F2 is Q and w has been
                // shifted by the run of the slope across Q, so that both name a point on the same
                // line.
                erste[2] = Q;
                h -= Teile(o, Sin(alpha));
            }
        }
        else
        {
            nVariante = 1;
            if (G > 90.0)
            {
                erste[3] = G - 90.0;
                w = h + Q * Tan(G - 90.0);
                erste[2] = Q;
                h += Teile(o, Sin(180.0 - alpha));
            }
            else
            {
                erste[3] = G + 90.0;
                h += Teile(o, Sin(alpha));
            }
        }
        erste[1] = w;
        Zeile(1, nVariante, erste);
        Werte zweite{};
        zweite[1] = h;
        zweite[3] = G;
        Zeile(1, nVariante, zweite);
    }

    void Typ12und14()
    {
        // Sides 1 and 4 are measured from the other edge, each against its own cross measure. The
        // result goes into both F2 and F5.
        const double y = S == 1 ? Q - L(2) : S == 4 ? Qs - L(2) : L(2);
        Werte f{};
        f[2] = y;
        f[5] = y;
        f[6] = L(4);
        if (m_B.m_nTyp == 12)
        {
            // From the far end the position is moved back by the length in column 4: 2.00 with
            // 0.10 is written as 1.90.
            f[1] = E == 3 ? L(1) - L(4) : L(1);
            Zeile(5, S == 1 ? 1 : S == 4 ? 2 : 0, f);
        }
        else
        {
            f[1] = L(1);
            Zeile(4, S == 2 || S == 4 ? 1 : 0, f);
        }
    }

    void Typ15()
    {
        const int z = m_B.GetFlaechenVariante(S);
        if (z != 2 && z != 3 && z != 22 && m_B.IstDiagonalMitFinger())
        {
            Werte f{};
            f[1] = m_B.GibPosition();
            // Cancels the factor 10 of the column so that the number arrives unscaled: 37 becomes
            // 3.7 and is written as 37.
            f[4] = 0.1 * m_B.GibZahl5();
            f[5] = m_B.GibBreite();
            f[6] = m_B.GibLaenge6();
            f[7] = m_B.GibWert4();
            Zeile(29, 0, f);
            return;
        }
        const double b = m_B.GibWert4();
        const double q = L(6);
        double r = m_B.GibNeigung();
        double s = L(1);
        Werte f{};
        f[4] = 1000.0 * b;
        if (S == 2)
        {
            int nVariante = 0;
            if (E != 2)
            {
                // Seen from the far end the slope leans the other way, so its sign turns along
                // with the variant.
                r = -r;
                nVariante = 1;
            }
            f[1] = s;
            f[2] = B - q;
            f[3] = r;
            f[6] = q;
            Zeile(22, nVariante, f);
        }
        else if (S == 3)
            Blattfraese();
        else if (S == 4 && m_B.GetFlaechenVariante(4) == 2)
        {
            const int nVariante = E == 2 ? 2 : 0;
            const double c = m_B.GibRestWinkel();
            f[1] = s;
            f[2] = q;
            f[3] = c;
            f[5] = q;
            Zeile(2, nVariante, f);
            const double dk = m_W.dKervenfraeseDurchmesser;
            // Further passes are made for a cut within 0.1 degrees of square that is wider than
            // the cutter.
            if (std::fabs(c - 90.0) < 0.1 && std::fabs(b) > dk)
            {
                const double p = 0.9 * dk;
                // The first pass is already written, so the truncated quotient counts the
                // additional ones. With b 0.20 and a cutter of 0.08 the step is 0.072 and the
                // quotient 2.78: two more passes at 0.072 and 0.144, the last reaching 0.224. A
                // negative b gives none, and a cutter of 0 is reported and leaves the first pass
                // alone.
                for (int n = Durchgaenge(Teile(b, p), 2, nVariante); n >= 1; --n)
                {
                    s += E == 3 ? -p : E == 2 ? p : 0.0;
                    f[1] = s;
                    Zeile(2, nVariante, f);
                }
            }
        }
        else if (S == 4)
        {
            f[1] = s;
            f[2] = q;
            f[3] = r;
            f[5] = q;
            Zeile(22, F(), f);
        }
    }

    // The lap mill's passes across a lap: the first at the lap's start, then one every 0.9 of the
    // mill's diameter while the lap's width along the member is not covered.
    void Blattfraese()
    {
        const double m = L(4);
        const double beta = m_B.IstBlattLaengsGeneigt() ? 90.0 : A(7);
        double u = L(1);
        const double v = L(2);
        const bool bEnde = E == 3;
        const double gamma = bEnde ? 180.0 - beta : beta;
        const int nVariante = bEnde ? 0 : 2;
        Werte f{};
        if (m_W.bP8)
        {
            // The P8 takes the point on the edge, with F2 as 0, so the position is moved along the
            // slope: a v of 0.05 at 45 degrees shifts it by 0.05, towards the start for a lap at
            // the far end.
            const double c = bEnde ? u - Teile(v, Tan(beta)) : u + Teile(v, Tan(beta));
            f[1] = c;
            f[2] = 0.0;
        }
        else
        {
            f[1] = u;
            f[2] = v;
        }
        f[3] = gamma;
        f[5] = L(6);
        Zeile(3, nVariante, f);
        // The lap's width along the member, which grows with the slope: 0.10 at 30 degrees covers
        // 0.20. This is what the passes have to cover.
        const double w = std::fabs(Teile(m, Sin(beta)));
        const double db = m_W.dBlattfraeseDurchmesser;
        // Must come before the comparison with the mill, which a NaN would fail, ending the lap
        // without a report.
        if (std::isnan(w))
            return m_Datei.MeldeUngueltig(3, nVariante);
        if (!(w > db))
            return;
        const double p = 0.9 * db;
        // With w 0.80 and a mill of 0.35 the step is 0.315 and the quotient 2.54, so two passes
        // follow the first, at 0.315 and 0.63, and the last reaches 0.98. They run from the
        // reference end into the member; without a known end the step is 0.
        for (int n = Durchgaenge(Teile(w, p), 3, nVariante); n >= 1; --n)
        {
            u += bEnde ? -p : E == 2 ? p : 0.0;
            f[1] = u;
            Zeile(3, nVariante, f);
        }
    }

    // Column 7 is read as an angle but holds a code, hence the comparison with a tolerance. The
    // variants from the start are even and those from the far end one higher; on side 2 the codes
    // 0 and 1 share a variant. A combination not listed falls back to 0, also at the far end.
    int VarianteTyp17() const
    {
        const double e = A(7);
        if (E == 2 && S == 4)
            return Ist(e, 2) ? 4 : Ist(e, 1) ? 2 : 0;
        if (E == 2 && S == 2)
            return Ist(e, 2) ? 8 : Ist(e, 1) || Ist(e, 0) ? 6 : 0;
        if (E == 3 && S == 4)
            return Ist(e, 2) ? 5 : Ist(e, 1) ? 3 : Ist(e, 0) ? 1 : 0;
        if (E == 3 && S == 2)
            return Ist(e, 2) ? 9 : Ist(e, 1) || Ist(e, 0) ? 7 : 0;
        return 0;
    }

    void Typ17()
    {
        Werte f{};
        f[1] = L(1);
        f[2] = H;
        f[3] = 1000.0 * L(4);
        f[4] = 1000.0 * L(6);
        f[5] = L(5);
        f[6] = L(8);
        Zeile(21, VarianteTyp17(), f);
    }

    // The variant is a sum: 4 for side 2, 2 for a positive column 6 and 1 for the far end. Side 2
    // from the far end with a positive column 6 is 7. Other sides and ends give 0.
    int VarianteTyp18() const
    {
        const bool p = L(6) > 0.0;
        if (E == 2 && S == 2)
            return p ? 6 : 4;
        if (E == 2 && S == 4)
            return p ? 2 : 0;
        if (E == 3 && S == 4)
            return p ? 3 : 1;
        if (E == 3 && S == 2)
            return p ? 7 : 5;
        return 0;
    }

    void Typ18()
    {
        Werte f{};
        f[1] = L(1);
        f[2] = H;
        f[4] = 1000.0 * L(5);
        f[5] = L(4);
        f[6] = L(6);
        Zeile(20, VarianteTyp18(), f);
    }

    void Typ19()
    {
        const double o = L(4);
        double t = L(6);
        const double m = L(1);
        const double h = S == 2 || S == 4 ? B : H;
        // Keeps the depth as given, because t is mirrored below for sides 2 and 3. On side 2 with
        // B 0.12 and a depth of 0.03, F2 becomes 0.09 and F6 stays 0.03.
        double u = t;
        double w = 0.0;
        int nVariante = 0;
        const double dk = m_W.dKervenfraeseDurchmesser;
        switch (S)
        {
        case 2:
            nVariante = F();
            t = h - t;
            break;
        case 3:
            // A notch at least as wide as the cutter is milled as a lap; narrower ones on this
            // side go out under code 22.
            if (o >= dk)
                return Blattfraese();
            nVariante = F() + 2;
            w = t;
            t = h - t;
            break;
        case 4:
        {
            const double d = A(7) - 90.0;
            // The order of the tests picks the tool on side 4: the vertical mill first, if it is
            // set and the notch is square, wide enough and not too deep; then the route of type 15
            // for notches as wide as the cutter; and code 29 for the rest.
            if (m_W.bVertikalfraese && std::fabs(d) < 0.1 && o >= m_W.dVertikalfraeseBreite &&
                t <= m_W.dVertikalfraeseEinstechtiefe)
            {
                nVariante = F();
                w = t;
                u = 0.0;
                break;
            }
            if (o >= dk)
                return Typ15();
            Werte f{};
            f[1] = m;
            f[3] = d;
            f[4] = 1000.0 * h;
            f[5] = L(2);
            f[6] = t;
            f[7] = o;
            return Zeile(29, F() + 2, f);
        }
        default:
            return;
        }
        Werte f{};
        f[1] = m;
        f[2] = t;
        f[4] = 1000.0 * o;
        f[5] = w;
        f[6] = u;
        Zeile(22, nVariante, f);
    }

    void Typ21()
    {
        const double phi = A(4) + 90.0;
        Werte f{};
        // Restates the position from the member's mid-height to its edge. With H 0.20 and −45 in
        // column 4, phi is 45 and the position grows by 0.10; with 0 in column 4, phi is 90 and
        // the shift vanishes.
        f[1] = Teile(H / 2.0, Tan(phi)) + L(1);
        f[3] = phi;
        // Reads the signed side from the description, since S has lost its sign.
        Zeile(7, m_B.m_nSeite <= 0 ? 2 : 1, f);
    }

    void Typ23()
    {
        const int t9 = m_W.nTraufschalungMitStemmer;
        // The settings 1, 2 and 3 stand for 0, 2 and 4, and any other value, the default 0
        // included, for 8. The far end adds 1, so setting 2 there gives variant 3.
        const int nStemmer = t9 == 1 ? 0 : t9 == 2 ? 2 : t9 == 3 ? 4 : 8;
        Werte f{};
        f[1] = L(1);
        f[2] = H - L(4);
        f[3] = 1000.0 * L(5);
        f[5] = L(4);
        Zeile(19, (E == 3 ? 1 : 0) + nStemmer, f);
    }

    void Typ24()
    {
        Werte f{};
        f[1] = L(1);
        f[2] = H;
        f[3] = A(5);
        f[4] = A(6);
        f[5] = L(4);
        f[6] = L(8);
        f[7] = L(7);
        Zeile(12, L(8) > 0.0 ? 0 : 2, f);
    }

    void Typ26()
    {
        double d = L(1);
        const double b = L(4);
        if (E == 3 && b > 0.0)
            d -= b;
        // Non-zero on a P8 alone, and it then selects the form with two lines, one at each edge of
        // the width in column 4: a position of 1.00 with 0.06 gives 1.00 and 1.06, or 0.94 and
        // 1.00 from the far end. A width of a millimetre or less gives one line.
        const double e = m_W.bP8 ? b + d : 0.0;
        int f = S == 2 ? 1 : 0;
        Werte w{};
        w[1] = d;
        if (e != 0.0)
        {
            Zeile(6, f, w);
            if (std::fabs(d - e) > 0.001)
            {
                w[1] = e;
                Zeile(6, f, w);
            }
            return;
        }
        const double h = 1000.0 * b;
        double g = 0.0;
        if (m_B.IstBeschriftung() && m_W.bInkjet)
        {
            g = I(7);
            if (I(5) == 10)
            {
                w[4] = h;
                w[5] = g;
                // The second form is needed because F5 carries a whole number here, which the
                // first form would scale by 10000 instead of 10.
                return Zeile(6, 4, w, true);
            }
            f = 4;
        }
        w[3] = g;
        w[4] = h;
        Zeile(6, f, w);
    }

    // Type 27: the planing of the sides named by the digits of column 4, seen from the reference
    // side, in the machine's side digits.
    void Hobeln()
    {
        // Indexed by side 1 to 4; entry 0 is a filler and is kept out by the range test before the
        // lookup.
        static constexpr char kSeitenZiffer[5] = {0, '2', '4', '1', '3'};
        const CString seiten = m_B.Text(4);
        CString ziffern;
        for (int i = 1; i <= 4; ++i)
        {
            if (seiten.Find(static_cast<char>('0' + i)) < 0)
                continue;
            // Turns the named side by the reference side and wraps after 4. With "13" and R 2,
            // side 1 becomes 2 and side 3 becomes 4, giving the digits "43". A digit repeated in
            // the column counts once.
            int nSeite = i + R - 1;
            if (nSeite > 4)
                nSeite -= 4;
            if (nSeite >= 1 && nSeite <= 4)
                ziffern += kSeitenZiffer[nSeite];
        }
        double x = L(5);
        int nVariante = 0;
        if (E != 2)
        {
            x = Lm - x;
            nVariante = 1;
        }
        Werte f{};
        f[1] = x;
        // The digits are read as one number, so "43" is 43 and is written as 430 in F3. No side
        // named gives 0.
        f[3] = std::atoi(ziffern.GetString());
        Zeile(25, nVariante, f);
    }

    void Typ28()
    {
        const double b = m_B.GibWert4();
        const double c = m_B.GibLaenge6();
        const double d = m_B.GibNeigung();
        const double g = L(1);
        const double M = std::max(b, m_W.dVertikalfraeseBreite);
        // The angle of the line across the full height H, its run being g less the run of the
        // slope over c. With H 0.20, g 0.30, c 0.10 and d 45 the run is 0.20 and the angle 45;
        // side 2 writes its supplement, 135, and side 4 the angle itself with F2 at H.
        const auto theta = [&] { return Atan2Grad(H, g - Teile(c, Tan(d))); };
        if (S == 2)
        {
            Werte schnitt{};
            schnitt[3] = 180.0 - theta();
            Zeile(1, 0, schnitt);
            Werte nut{};
            nut[1] = g;
            nut[3] = d;
            nut[4] = 1000.0 * M;
            nut[5] = H - c;
            Zeile(22, 1, nut);
        }
        else if (S == 3)
            Blattfraese();
        else if (S == 4 && m_B.GetFlaechenVariante(4) == 2)
        {
            // On this face a description without the far end as its reference makes no record.
            if (E != 3)
                return;
            const double psi = 90.0 - d;
            Werte schnitt{};
            schnitt[1] = Lm;
            schnitt[3] = Atan2Grad(H, Lm - g - Teile(H - c, Tan(psi)));
            Zeile(1, 1, schnitt);
            // The factor 12.5 is one pass per 0.08 m, the step used below: b 0.20 gives 2.5 and so
            // two passes, b 0.05 gives 0 and is raised to one. The count is tested for −1 first,
            // because the maximum would turn a refusal into one pass.
            const int nDurchgaenge = Durchgaenge(b * 12.5, 2, 0);
            if (nDurchgaenge < 0)
                return;
            const int n = std::max(1, nDurchgaenge);
            const double dk = m_W.dKervenfraeseDurchmesser;
            // The passes start one cutter diameter off the given point, square to the direction in
            // which they are stepped.
            const double C = c + Cos(d) * dk;
            const double G = g + Sin(d) * dk;
            // Runs from the farthest pass back to the one at the starting point: with two passes,
            // k 1 at 0.08 m along the slope comes first and k 0 last.
            for (int k = n - 1; k >= 0; --k)
            {
                Werte f{};
                f[1] = G + Cos(d) * k * 0.08;
                f[2] = C - Sin(d) * k * 0.08;
                f[3] = d;
                f[4] = 1000.0 * b;
                f[5] = C;
                Zeile(2, 0, f);
            }
        }
        else if (S == 4)
        {
            Werte schnitt{};
            schnitt[2] = H;
            schnitt[3] = theta();
            Zeile(1, 0, schnitt);
            Werte nut{};
            nut[1] = g;
            nut[3] = -d;
            nut[4] = 1000.0 * M;
            nut[6] = H - c;
            Zeile(22, 1, nut);
        }
    }

    void Typ31()
    {
        Werte f{};
        f[3] = 90.0;
        Zeile(1, 0, f);
        // The same values are reused for the second record, with F3 replaced by a quarter turn per
        // reference side: 180 for R 2.
        f[3] = 90.0 * R;
        Zeile(8, 0, f);
    }

    // A square cut at the member's start or at its full length. It reads nothing but the end and
    // the length, which is why type 10 can call it for its own description.
    void Typ32()
    {
        Werte f{};
        f[1] = E == 3 ? Lm : 0.0;
        f[3] = 90.0;
        Zeile(1, E == 3 ? 1 : 0, f);
    }

    void Typ33()
    {
        int nVariante = 0;
        if (m_B.IstZehn())
            nVariante = E == 2 ? (S == 2 ? 4 : 2) : (S == 2 ? 5 : 3);
        else
            nVariante = E == 2 ? (S == 4 ? 0 : 4) : (S == 4 ? 1 : 5);
        Werte f{};
        f[1] = m_B.GibPosition();
        f[3] = 1000.0 * m_B.GibLaenge3();
        f[4] = m_B.GibWinkel();
        f[5] = m_B.GibLaenge2();
        f[6] = m_B.GibLaenge4();
        Zeile(13, nVariante, f);
    }

    void Typ34()
    {
        int nVariante = 0;
        if (!m_B.IstZehn())
            nVariante = E == 2 ? (S == 2 ? 4 : 0) : (S == 2 ? 5 : 1);
        else if (S == 2)
            return;
        else
            nVariante = E == 2 ? 2 : 3;
        Werte f{};
        f[1] = m_B.GibPosition();
        f[3] = 1000.0 * m_B.GibLaenge3();
        f[4] = m_B.GibWinkel();
        f[5] = m_B.GibLaenge2();
        Zeile(14, nVariante, f);
    }

    void Typ35()
    {
        const bool f = E != 2;
        const double y0 = L(2);
        const double t = A(4);
        Werte w{};
        switch (S)
        {
        case 1:
            // Sides 1 and 3 mirror the position depending on the end, in opposite senses; sides 2
            // and 4 do not look at the end. With Q 0.20, a y0 of 0.05 on side 1 is written as 0.15
            // from the start and 0.05 from the far end.
            w[5] = f ? y0 : Q - y0;
            w[3] = f ? -t : t;
            break;
        case 2:
            w[5] = Q - y0;
            w[3] = 180.0 - t;
            break;
        case 3:
            w[5] = f ? Q - y0 : y0;
            w[3] = 180.0 - t;
            break;
        case 4:
            w[5] = y0;
            w[3] = t;
            break;
        default:
            break;
        }
        w[1] = L(1);
        w[6] = IsZero(Qs - L(9) - 2.0 * L(7)) ? L(7) : 0.0;
        Zeile(16, F(), w);
    }

    void Typ111()
    {
        // The difference of the first coordinates comes first, so the angle is counted from the
        // second axis before the quarter turn is added. From (0, 0) to (1, 0) this gives 90 and
        // then 180.
        double dWinkel = Atan2Grad(L(4) - L(1), L(5) - L(2)) + 90.0;
        // Brings the angle into 0 up to but not including 360: −45 becomes 315.
        dWinkel -= 360.0 * std::floor(dWinkel / 360.0);
        Werte f{};
        // The line is given by the middle between its two points, not by either end.
        f[1] = 0.5 * (L(1) + L(4));
        f[2] = 0.5 * (L(2) + L(5));
        f[3] = dWinkel;
        f[4] = A(7);
        f[5] = L(3);
        f[8] = L(6);
        Zeile(1, E == 2 ? 5 : 6, f);
    }

    void Typ301und302()
    {
        const bool b301 = m_B.m_nTyp == 301;
        const double a = b301 ? A(4) : -A(5);
        const double y = L(2);
        const double z = L(6);
        double p = 0.0;
        double q = 0.0;
        double k = 0.0;
        double r = 0.0;
        // The distance between the machined side and the reference side decides from which edges p
        // and q are measured. Cases 1 and 2 differ just in k, which for type 302 is the full width
        // B in case 1.
        switch (std::abs(S - R))
        {
        case 0:
            p = B - z - (b301 ? 0.0 : Teile(0.007, Cos(a)));
            q = H - y;
            k = q;
            // The place where the tilted cut meets the edge, used by the P8 alone: p 0.05, q 0.10
            // and 45 degrees give −0.05.
            r = p - Tan(a) * q;
            break;
        case 1:
            k = b301 ? L(2) : B;
            p = z + (b301 ? Teile(0.007, Cos(a)) : 0.0);
            q = y;
            r = p - Tan(a) * y;
            break;
        case 2:
            k = y;
            p = z + (b301 ? Teile(0.007, Cos(a)) : 0.0);
            q = y;
            r = p - Tan(a) * y;
            break;
        case 3:
            k = B - y;
            q = k;
            p = -Teile(0.007, Cos(a));
            break;
        default:
            break;
        }
        // Turns the measure across the side into the length along the tilted cut and adds 0.01 m:
        // 0.10 at 60 degrees becomes 0.21. It stands after the switch because each case sets k
        // untilted.
        k = Teile(k, Cos(std::fabs(a))) + 0.01;
        Werte f{};
        f[4] = a;
        if (m_W.bP8)
            f[2] = r;
        else
        {
            f[2] = p;
            f[5] = q;
            f[8] = k;
        }
        Zeile(1, 2, f);
    }

    void Typ401und402()
    {
        const double y = L(2);
        const double z = L(6);
        double dWinkel = 0.0;
        double q = 0.0;
        double p = 0.0;
        double k = 0.0;
        double r = 0.0;
        // Two pairs of type and side are converted, 401 on side 3 and 402 on side 1; others leave
        // without a record.
        if (m_B.m_nTyp == 401 && S == 3)
        {
            dWinkel = -A(4);
            q = z;
            p = y;
            k = Teile(y, Cos(A(4)));
            // The angle has already been negated, so the subtraction adds: z 0.05, y 0.10 and 30
            // degrees in column 4 give 0.108.
            r = z - Tan(dWinkel) * y;
        }
        else if (m_B.m_nTyp == 402 && S == 1)
        {
            dWinkel = A(5);
            q = H - z;
            p = B - y;
            r = q - Tan(dWinkel) * p;
            k = Teile(p, Cos(dWinkel));
        }
        else
            return;
        Werte f{};
        f[2] = m_W.bP8 ? r : q;
        f[4] = dWinkel;
        f[5] = m_W.bP8 ? 0.0 : p;
        // Written for both machines, unlike in types 301 and 302, so a cosine of 0 refuses the
        // line on a P8 as well.
        f[8] = k;
        Zeile(1, 2, f);
    }

    CHundeggrDatei& m_Datei;
    const Beschreibung& m_B;
    const SP10Werkzeuge& m_W;
    // Members are initialised in the order of their declaration, so H, B and R must stay above Q
    // and Qs, which are computed from them.
    const double H;
    const double B;
    const double Lm;
    const int S;
    const int E;
    const int R;
    const double Q;
    const double Qs;
};
} // namespace

void CHundeggrDatei::SchreibeBearbeitung(const Beschreibung* pBeschreibung)
{
    if (pBeschreibung)
        CZeilenUmwandlung(*this, *pBeschreibung).Konvertiere();
}
