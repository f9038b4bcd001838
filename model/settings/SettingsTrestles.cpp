// The strut-trestle and single-post defaults handed to a trestle pattern and taken back from it.
// One table names, for each of the pattern's 26 properties, the typed value it receives and the
// setting of each group it comes from.
#include "model/settings/GlobalSettings.h"

#include "geometry/Dienste.h"
#include "model/settings/StrebenBockEigenschaften.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"

#include <variant>

namespace
{
using S = CGlobalSettings;

// The kind picks the SetProperty overload that HandOver calls and whether the value arrives marked
// as entered. The number itself travels as a double, which holds a 32-bit int exactly.
enum class EKind
{
    Int,           // an Int, set
    Double,        // a Double of unit 1, set
    DoubleEntered, // a Double of unit 1, entered
    WinkelEntered  // a Winkel from radians with its degrees, entered
};

// Not handed over to a single post.
struct SNone
{
};
using SSource = std::variant<SNone, int S::*, double S::*, int, double>;

// The two sources of one property. A member pointer names a setting that is handed over and later
// taken back, a plain number is a constant that is handed over but not taken back, and SNone
// leaves the property alone in both directions.
struct SRow
{
    EKind m_Kind;
    SSource m_Strebenbock;
    SSource m_Einzelpfosten;
    // The kind of the single-post value where it differs from the strut trestle's.
    EKind m_EinzelpfostenKind;
};

// A row's index plus one is its property number, so moving or inserting a row renumbers those
// after it. The second row is property 2: a strut trestle gets m_StrebenbockFussband_3, a single
// post the constant 3. The numbers in the setting names do not follow the rows: property 19 takes
// m_StrebenbockPfosten_4, property 20 m_StrebenbockPfosten_3. Too few rows would still compile,
// and the rest would count as SNone and be skipped.
const SRow kRows[CStrebenBockEigenschaften::kPropertyCount] = {
    {EKind::Int, &S::m_StrebenbockKopfband_3, &S::m_Einzelpfosten_8, EKind::Int},
    {EKind::Int, &S::m_StrebenbockFussband_3, 3, EKind::Int},
    {EKind::WinkelEntered, &S::m_StrebenbockKopfband_5, &S::m_Einzelpfosten_10, EKind::WinkelEntered},
    {EKind::WinkelEntered, &S::m_StrebenbockFussband_5, SNone{}, EKind::WinkelEntered},
    {EKind::Int, &S::m_StrebenbockFussband_6, SNone{}, EKind::Int},
    {EKind::Int, &S::m_StrebenbockKopfband_6, &S::m_Einzelpfosten_11, EKind::Int},
    {EKind::Double, &S::m_StrebenbockKopfband_7, SNone{}, EKind::Double},
    {EKind::Double, &S::m_StrebenbockFussband_7, &S::m_Einzelpfosten_12, EKind::Double},
    {EKind::Double, &S::m_StrebenbockFussband_8, SNone{}, EKind::Double},
    {EKind::Double, &S::m_StrebenbockKopfband_8, &S::m_Einzelpfosten_13, EKind::Double},
    {EKind::Double, &S::m_StrebenbockSchwelle_1, SNone{}, EKind::Double},
    {EKind::Double, &S::m_StrebenbockSchwelle_2, &S::m_Einzelpfosten_1, EKind::Double},
    {EKind::Double, &S::m_StrebenbockSchwelle_5, 0.0, EKind::Double},
    {EKind::DoubleEntered, &S::m_StrebenbockSchwelle_3, 0.0, EKind::Double},
    {EKind::DoubleEntered, &S::m_StrebenbockSchwelle_4, 0.0, EKind::Double},
    {EKind::Int, &S::m_StrebenbockSchwelle_6, SNone{}, EKind::Int},
    {EKind::Double, &S::m_StrebenbockPfosten_1, &S::m_Einzelpfosten_2, EKind::Double},
    {EKind::Double, &S::m_StrebenbockPfosten_2, &S::m_Einzelpfosten_3, EKind::Double},
    {EKind::Int, &S::m_StrebenbockPfosten_4, &S::m_Einzelpfosten_5, EKind::Int},
    {EKind::Int, &S::m_StrebenbockPfosten_3, &S::m_Einzelpfosten_4, EKind::Int},
    {EKind::Double, &S::m_StrebenbockFussband_1, SNone{}, EKind::Double},
    {EKind::Double, &S::m_StrebenbockFussband_2, SNone{}, EKind::Double},
    {EKind::Double, &S::m_StrebenbockKopfband_1, &S::m_Einzelpfosten_6, EKind::Double},
    {EKind::Double, &S::m_StrebenbockKopfband_2, &S::m_Einzelpfosten_7, EKind::Double},
    {EKind::DoubleEntered, &S::m_StrebenbockFussband_4, SNone{}, EKind::DoubleEntered},
    {EKind::DoubleEntered, &S::m_StrebenbockKopfband_4, &S::m_Einzelpfosten_9, EKind::DoubleEntered},
};

// Wraps the number in the value type its kind asks for. nRow is the property number from 1, not
// the table index.
void HandOver(CStrebenBockEigenschaften& pattern, int nRow, EKind kind, double dValue)
{
    switch (kind)
    {
    case EKind::Int:
        pattern.SetProperty(nRow, Int(static_cast<int>(dValue)));
        return;
    case EKind::Double:
    case EKind::DoubleEntered:
    {
        // Both double kinds share this branch; the one that is not entered keeps the status the
        // constructor gave it.
        Double value(dValue);
        if (kind == EKind::DoubleEntered)
            value.m_Status = CBasisWert::kEntered;
        pattern.SetProperty(nRow, value);
        return;
    }
    case EKind::WinkelEntered:
    {
        Winkel angle;
        // The fields are written directly, so radians and degrees have to be set together: a
        // dValue of pi / 4 needs 45 degrees beside it.
        angle.m_Value = dValue;
        angle.m_Degrees = RadToDeg(dValue);
        angle.m_Status = CBasisWert::kEntered;
        pattern.SetProperty(nRow, angle);
        return;
    }
    }
}

void ToPattern(const S& s, CStrebenBockEigenschaften& pattern, bool bEinzelpfosten)
{
    for (int i = 0; i < CStrebenBockEigenschaften::kPropertyCount; ++i)
    {
        const SRow& row = kRows[i];
        const SSource& source = bEinzelpfosten ? row.m_Einzelpfosten : row.m_Strebenbock;
        const EKind kind = bEinzelpfosten ? row.m_EinzelpfostenKind : row.m_Kind;
        std::visit(
            [&](const auto& f)
            {
                using T = std::decay_t<decltype(f)>;
                // A setting is read through its member pointer and a constant is used as it is.
                // For SNone neither branch applies, so the pattern keeps what it held.
                if constexpr (std::is_same_v<T, int S::*> || std::is_same_v<T, double S::*>)
                    HandOver(pattern, i + 1, kind, static_cast<double>(s.*f));
                else if constexpr (!std::is_same_v<T, SNone>)
                    HandOver(pattern, i + 1, kind, static_cast<double>(f));
            },
            source);
    }
    // Once, after the last property, so that the pattern does not update on a half-filled set.
    pattern.Update();
}

// The way back writes to member pointers alone. Constants are passed over, so for a single post
// whatever the pattern holds in property 2 is dropped.
void FromPattern(S& s, const CStrebenBockEigenschaften& pattern, bool bEinzelpfosten)
{
    for (int i = 0; i < CStrebenBockEigenschaften::kPropertyCount; ++i)
    {
        const SSource& source = bEinzelpfosten ? kRows[i].m_Einzelpfosten : kRows[i].m_Strebenbock;
        // Numbers come back as double; for an int setting the cast cuts off a fraction, 2.9
        // becoming 2.
        const double dValue = pattern.GetProperty(i + 1);
        if (const auto* pInt = std::get_if<int S::*>(&source))
            s.** pInt = static_cast<int>(dValue);
        else if (const auto* pDouble = std::get_if<double S::*>(&source))
            s.** pDouble = dValue;
    }
}
} // namespace

void CGlobalSettings::StrebenbockToPattern(CStrebenBockEigenschaften& pattern)
{
    // The read has to come first, because ToPattern takes its values from the members of this
    // object.
    ReadStrebenbock();
    ToPattern(*this, pattern, false);
}

void CGlobalSettings::EinzelpfostenToPattern(CStrebenBockEigenschaften& pattern)
{
    ReadEinzelpfosten();
    ToPattern(*this, pattern, true);
}

void CGlobalSettings::PatternToStrebenbock(const CStrebenBockEigenschaften& pattern)
{
    FromPattern(*this, pattern, false);
    // Writing comes after the copy, so that it works on the members FromPattern has just set.
    WriteStrebenbock();
}

void CGlobalSettings::PatternToEinzelpfosten(const CStrebenBockEigenschaften& pattern)
{
    FromPattern(*this, pattern, true);
    WriteEinzelpfosten();
}
