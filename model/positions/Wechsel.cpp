// The trimming members' patterns: their kinds and names, dialog values, frames, the trimmer's
// contour step and their shared stored form.
#include "model/positions/Wechsel.h"

#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/positions/BasePosition.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/ValueArchive.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CAuswechslungsHolz, CFlaechenHolz)
IMPLEMENT_SERIAL(CWechsel, CAuswechslungsHolz, VERSIONABLE_SCHEMA | 5)
IMPLEMENT_SERIAL(CFuellHolz, CAuswechslungsHolz, VERSIONABLE_SCHEMA | 5)

namespace
{
// The kind-name ids of the kinds from 1 on; any other kind is unknown timber.
template <std::size_t N> UINT NameDerArt(const UINT (&namen)[N], short nArt)
{
    // Kinds count from 1 and the array from 0, so trimmer kind 5 reads namen[4], IDS_KIND_TRIMMER.
    // The lower bound is tested first: 0 and negative kinds never reach the cast to an unsigned
    // size.
    return nArt >= 1 && static_cast<std::size_t>(nArt) <= N ? namen[nArt - 1] : IDS_KIND_UNKNOWN;
}

// The place in the list is the kind less one. Kinds are stored in the project, so reordering the
// entries or inserting one would rename the members of existing files.
constexpr UINT kWechselNamen[] = {
    IDS_KIND_CHIMNEY_TRIMMER, IDS_KIND_WINDOW_TRIMMER, IDS_KIND_WINDOW_TRIMMER,    IDS_KIND_WINDOW_TRIMMER,
    IDS_KIND_TRIMMER,         IDS_KIND_WALL_TRIMMER,   IDS_KIND_DOOR_BOTTOM_PLATE, IDS_KIND_DOOR_LINTEL};
constexpr UINT kFuellHolzNamen[] = {IDS_KIND_CHIMNEY_FILLING, IDS_KIND_WINDOW_FILLING, IDS_KIND_DOOR_FILLING,
                                    IDS_KIND_DOUBLE_TIE_FILLING, IDS_KIND_FILLING};

// The carrier plane's unit normal; straight up for a plane without a geometric plane.
CPunkt Normale(const CTraegerFlaeche& tf)
{
    CEbene ebene;
    tf.GetEbene(ebene);
    const CPunkt& n = ebene.GetNormale();
    return CPunkt(n.x, n.y, n.z, FALSE, FALSE);
}

CPunkt Normiert(CPunkt p)
{
    // Works on its by-value copy, so a cross product can be normalised inside an expression.
    p.Normiere();
    return p;
}
} // namespace

// ---- what both kinds share

CAuswechslungsHolz::CAuswechslungsHolz(const CBreite& breite, const CStaerke& staerke, short nArt)
    : CFlaechenHolz(breite, staerke, FALSE), m_nArt(nArt)
{
}

CAuswechslungsHolz::CAuswechslungsHolz(const CAuswechslungsHolz& andere) : CFlaechenHolz(FALSE)
{
    // Named with its class because virtual dispatch does not reach a derived override during
    // construction. What a derived kind copies beyond this, such as the infill timber's Winkel1,
    // its own constructor must add.
    CAuswechslungsHolz::WieKopieVon(andere);
}

void CAuswechslungsHolz::WieKopieVon(const CAuswechslungsHolz& vorlage)
{
    m_nArt = vorlage.m_nArt;
    m_nWerkstoffPruefen = vorlage.m_nWerkstoffPruefen;
    m_ZusatzTyp = vorlage.m_ZusatzTyp;
    // A template without a cross-section leaves this pattern's present one in place.
    if (Dimension* pQuerschnitt = vorlage.GetDimension())
        SetDimension(Dimension::New(CRefPointer<Dimension>(pQuerschnitt)));
}

void CAuswechslungsHolz::Serialize(CArchive& ar)
{
    CFlaechenHolz::Serialize(ar);
    // The fields follow in a fixed order: attribute, switch, kind. Version 5 has no attribute, so
    // m_ZusatzTyp keeps the value it had before the read.
    const WORD wVersion = SerializeVersion(ar, 5, 1);
    if (wVersion == 3 || wVersion == 4)
    {
        SerializeItems(ar, m_ZusatzTyp);
        // Only version 3 is shifted: a stored 2 becomes 3, while 0 stays 0. Version 4 already
        // counts the new way and is taken as read.
        if (wVersion == 3 && m_ZusatzTyp.m_Value > 0)
            m_ZusatzTyp.m_Value += 1;
    }
    if (wVersion >= 2)
        SerializeItems(ar, m_nWerkstoffPruefen);
    SerializeItems(ar, m_nArt);
}

void CAuswechslungsHolz::RegisterWerte()
{
    CFlaechenHolz::RegisterWerte();
    RegisterQuerschnittsDatensatz();
    // The ids come from the derived kind through pure virtual methods, so this must not run from
    // this class's constructor.
    const std::pair<UINT, CBasisWert*> werte[] = {{GetBreitenId(), &GetBreite()->m_Wert},
                                                  {GetStaerkenId(), &GetStaerke()->m_Wert}};
    AddWerte(werte);
}

// ---- the trimmer

CWechsel::CWechsel(const CBreite& breite, const CStaerke& staerke, short nArt, BOOL bSpeichern)
    : CAuswechslungsHolz(breite, staerke, nArt)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CWechsel::CWechsel(const CWechsel& andere, BOOL bSpeichern) : CAuswechslungsHolz(andere)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

UINT CWechsel::GetNameID() const
{
    return NameDerArt(kWechselNamen, GetArt());
}

int CWechsel::GetBenutzerBezeichnungId() const
{
    // The user knows a door's bottom plate and lintel as window trimmers.
    const UINT nName = GetNameID();
    return static_cast<int>(nName == IDS_KIND_DOOR_BOTTOM_PLATE || nName == IDS_KIND_DOOR_LINTEL
                                ? IDS_KIND_WINDOW_TRIMMER
                                : nName);
}

UINT CWechsel::GetBreitenId() const
{
    return IDV_WECHSEL_BREITE;
}

UINT CWechsel::GetStaerkenId() const
{
    return IDV_WECHSEL_STAERKE;
}

BOOL CWechsel::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CBasePosition& position)
{
    // Without a plane the method leaves before any of the four outputs is written.
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    if (!pTF)
        return FALSE;
    const Winkel& winkel1 = GetWinkel1Wert();
    const double dAzimut =
        winkel1.m_Status == CBasisWert::kEntered ? winkel1.m_Value : pTF->GetBezugsRichtung();
    // Unlike the azimuth, the rise is used whatever its state.
    const double dElevation = GetWinkel2Wert().m_Value;
    // A unit vector by construction: azimuth 0 and rise 0 give (1, 0, 0), azimuth kPi / 2 and rise
    // 0 give (0, 1, 0).
    x = CPunkt(std::cos(dElevation) * std::cos(dAzimut), std::cos(dElevation) * std::sin(dAzimut),
               std::sin(dElevation), FALSE, FALSE);
    z = Normale(*pTF);
    // Y is square to both X and Z, but X is square to Z only where the two angles keep it in the
    // plane. Otherwise the cross product is shorter than 1, hence the normalising.
    y = Normiert(z.Kreuzprodukt(x));
    bezug = GetPunkt();
    return TRUE;
}

void CWechsel::ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position)
{
    EntferneKopfMusterLaengsKanten(konturFlaechen, position);
}

// ---- the infill timber

CFuellHolz::CFuellHolz(const CBreite& breite, const CStaerke& staerke, short nArt, BOOL bSpeichern)
    : CAuswechslungsHolz(breite, staerke, nArt)
{
    // FALSE leaves the angle marked as not entered by the user, the same flag that
    // UebernehmeWinkel1 passes on.
    SetWinkel1(kPi / 2, FALSE);
    SetzeGesetzt(m_ZusatzTyp, 0);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CFuellHolz::CFuellHolz(const CFuellHolz& andere, BOOL bSpeichern) : CAuswechslungsHolz(andere)
{
    // The base's copy does not take the angle, so it is fetched here, before the pattern goes into
    // the store.
    UebernehmeWinkel1(andere);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CFuellHolz::WieKopieVon(const CAuswechslungsHolz& vorlage)
{
    CAuswechslungsHolz::WieKopieVon(vorlage);
    UebernehmeWinkel1(vorlage);
}

void CFuellHolz::UebernehmeWinkel1(const CHolzMuster& vorlage)
{
    const Winkel& winkel1 = vorlage.GetWinkel1Wert();
    // Of the template's state only entered or not entered is handed over.
    SetWinkel1(winkel1.m_Value, winkel1.m_Status == CBasisWert::kEntered);
}

UINT CFuellHolz::GetNameID() const
{
    return NameDerArt(kFuellHolzNamen, GetArt());
}

UINT CFuellHolz::GetBreitenId() const
{
    return IDV_FUELLHOLZ_BREITE;
}

UINT CFuellHolz::GetStaerkenId() const
{
    return IDV_FUELLHOLZ_STAERKE;
}

BOOL CFuellHolz::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                 const CBasePosition& position)
{
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    if (!pTF)
        return FALSE;
    const CPunkt n = Normale(*pTF);
    const double dBezug = pTF->GetBezugsRichtung();
    const CPunkt waagerecht(std::cos(dBezug), std::sin(dBezug), 0.0, FALSE, FALSE);
    // With the normal (0, 0, 1) and reference direction 0, waagerecht is (1, 0, 0), X becomes (0,
    // 1, 0), Y (-1, 0, 0) and Z (0, 0, 1) again.
    x = Normiert(n.Kreuzprodukt(waagerecht));
    y = Normiert(n.Kreuzprodukt(x));
    // Needs no normalising, as X and Y are unit vectors square to each other.
    z = x.Kreuzprodukt(y);
    bezug = GetPunkt();
    return TRUE;
}
