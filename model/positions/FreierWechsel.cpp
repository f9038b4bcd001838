// The user-defined trimmer: its forms, stored form, names, dialog values, the predicates the rafters
// read, the coupling formulas of its point and its missing faces.
#include "model/positions/FreierWechsel.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "sprache/common/ids/HolzDialogIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/ValueArchive.h"

#include <cmath>

// Sets up and stores the trimmer, offers its inputs under their value ids and turns them into
// geometry. The interrupting value answers the two predicates about the members above and below.
// The timber above links the rest: the two static formulas use it to convert the point's plan y
// and height into each other, and the face search uses it to bring body faces forward onto the
// carrier plane.
IMPLEMENT_SERIAL(CFreierWechsel, CWechsel, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr short kArtFreierWechsel = 9;
} // namespace

CFreierWechsel::CFreierWechsel(BOOL bSpeichern)
{
    SetArt(kArtFreierWechsel);
    if (bSpeichern)
        AddToDataBase(TRUE);
    // A new trimmer is as wide as the dialog makes it.
    GetBreite()->SetBreite(1, 0.0, 0.0);
}

void CFreierWechsel::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CFreierWechsel", ar);
    CWechsel::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    trace.Version(wVersion);
    if (wVersion == 1)
    {
        // Both settings must come after the base part has been read, or the stored values would
        // replace them.
        SetWerkstoffPruefen(0);
        SetArt(kArtFreierWechsel);
    }
    SerializeItems(ar, m_dPunktXEnde, m_Unterbrechung);
}

UINT CFreierWechsel::GetNameID() const
{
    return IDS_KIND_FREE_TRIMMER;
}

int CFreierWechsel::GetBenutzerBezeichnungId() const
{
    return IDS_KIND_FREE_TRIMMER;
}

void CFreierWechsel::RegisterWerte()
{
    // The surface member's timber above is this trimmer's own input, so its values are not taken.
    CHolzMuster::RegisterWerte();
    RegisterQuerschnittsDatensatz();
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDV_WECHSEL_BREITE, &GetBreite()->m_Wert},
        {IDV_WECHSEL_STAERKE, &GetStaerke()->m_Wert},
        {IDV_FREIER_WECHSEL_PUNKT_Y, &m_PunktY},
        {IDV_FREIER_WECHSEL_PUNKT_Z, &m_PunktZ},
        {IDV_FREIER_WECHSEL_OBHOLZ, &m_Obholz},
        {IDV_FREIER_WECHSEL_ZUSATZTYP, &m_ZusatzTyp},
        {IDV_FREIER_WECHSEL_UNTERBRECHUNG, &m_Unterbrechung},
    };
    AddWerte(werte);
}

BOOL CFreierWechsel::SchneidetOben() const
{
    return m_Unterbrechung.m_Value == 1 || m_Unterbrechung.m_Value == 3;
}

BOOL CFreierWechsel::SchneidetUnten() const
{
    return m_Unterbrechung.m_Value == 0 || m_Unterbrechung.m_Value == 3;
}

double CFreierWechsel::PunktZAusY(double dPunktY, double dNeigung, double dObholz, double dHoehe)
{
    // Moving a sloping plane by dObholz along its normal lowers it vertically by dObholz / cos. At
    // 45 degrees with height 3, timber above 0.1 and y 2 this gives 3 - 0.141 + 2 = 4.859. The
    // angle is in radians.
    return dHoehe - dObholz / std::cos(dNeigung) + dPunktY * std::tan(dNeigung);
}

double CFreierWechsel::PunktYAusZ(double dPunktZ, double dNeigung, double dObholz, double dHoehe)
{
    // The same line solved for y, where the vertical drop becomes a horizontal shift of dObholz /
    // sin. The example returns as (4.859 - 3) / 1 + 0.141 = 2. A level plane would divide by zero.
    return (dPunktZ - dHoehe) / std::tan(dNeigung) + dObholz / std::sin(dNeigung);
}

void CFreierWechsel::FehlFlaechenKoplanar(CTraegerArray& fehlFlaechen, const CHolzMultiPlane* pKoerper,
                                          const CTraegerFlaeche& tf) const
{
    const double dToleranz = 100.0 * GeoEps();
    const CEbene* pEbene = tf.GetEbene();
    if (!pKoerper || !pEbene)
        return;
    const CPunkt& n = pEbene->GetNormale();
    // The body lies the timber above behind the plane: its faces are moved forward onto it.
    const CPunkt verschiebung = m_Obholz.m_Value * n;
    // The body's faces are counted from 1, so the last index is included.
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        const CPunkt* pNormale = pFlaeche ? pFlaeche->GetNormale() : nullptr;
        if (!pNormale || !(*pNormale == n))
            continue;
        CRefPointer<CTraegerFlaeche> pFehl = FehlFlaecheAus(*pFlaeche, tf);
        if (!pFehl)
            continue;
        pFehl->Verschiebe(verschiebung);
        const CEbene* pFehlEbene = pFehl->GetEbene();
        // Measured after the move: with 0.05 timber above, a face 0.05 behind the plane now lies
        // on it, while a parallel one 0.2 behind is still 0.15 away and is skipped.
        if (!pFehlEbene || std::fabs(pFehlEbene->AbstandEbene(*pEbene)) >= dToleranz)
            continue;
        SetzeFehlFlaechenKanten(*pFehl);
        fehlFlaechen.Add(pFehl);
    }
}
