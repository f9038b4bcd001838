// The chimney as an object: its construction, codes and values, its stored form and its dialog
// with the preview, confirmation and abandonment.
#include "model/openings/Kamin.h"

#include "core/FeldPtr.h"
#include "core/VersionWord.h"
#include "graphics/OGLDaten.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/KaminIds.h"
#include "values/ValueArchive.h"
#include "values/target/ValueMap.h"

#include <initializer_list>
#include <iterator>
#include <utility>

// The versionable flag lets MFC pass objects of older schemas on to the reading code instead of
// refusing them. The number agrees with kVersion below.
IMPLEMENT_SERIAL(CKamin, CAuswechslung, VERSIONABLE_SCHEMA | 5)

namespace
{
constexpr WORD kVersion = 5;
// Version 2 counted the pattern value from 0.
constexpr WORD kMusterwertAbNull = 2;

constexpr int kSeiteEingabe = 0;
constexpr int kSeiteWechsel = 1;
constexpr int kSeiteFuellholz = 2;
constexpr int kTypen = 4;
// The dialog's choice of types is given only the first text id and a count, so the ids must follow
// one another without a gap. A type added at the end without raising kTypen stops the build here
// if the last id moves.
static_assert(IDS_KAMIN_TYP_DREITEILIG - IDS_KAMIN_TYP_EIN_ZUG == kTypen - 1);

// One input of the dialog: its value, its page, the label without a carrier plane (0: the value's
// own) and its help topic (0: none of its own).
struct SEingabe
{
    UINT nWert;
    int nSeite;
    UINT nLabelOhneFlaeche;
    UINT nHilfe;
};
// The order within a page is the order in which its inputs are added. An entry whose id is not in
// the value map gets no input, so the table may name values that a given chimney does not
// register.
constexpr SEingabe kEingaben[] = {
    {IDV_KAMIN_TYP, kSeiteEingabe, 0, 0},
    {IDV_KAMIN_X, kSeiteEingabe, IDS_KAMIN_LAGE_X, 0},
    {IDV_KAMIN_Y, kSeiteEingabe, IDS_KAMIN_LAGE_Y, 0},
    {IDV_KAMIN_BREITE, kSeiteEingabe, IDS_KAMIN_BREITE_X, 0},
    {IDV_KAMIN_TIEFE, kSeiteEingabe, IDS_KAMIN_BREITE_Y, 0},
    {IDV_KAMIN_HOEHE, kSeiteEingabe, 0, 0},
    {IDV_KAMIN_WINKEL, kSeiteEingabe, 0, 0},
    {IDS_QUERSCHNITT_DATENSATZ, kSeiteWechsel, 0, 0},
    {IDV_KAMIN_ABSTAND, kSeiteWechsel, 0, 0},
    {IDV_KAMIN_MUSTERWERT, kSeiteWechsel, 0, 0},
    {IDV_WECHSEL_BREITE, kSeiteWechsel, 0, IDH_KAMIN_WECHSEL_BREITE},
    {IDV_WECHSEL_STAERKE, kSeiteWechsel, 0, IDH_KAMIN_WECHSEL_STAERKE},
    {IDV_FUELLHOLZ_BREITE, kSeiteFuellholz, 0, IDH_KAMIN_FUELLHOLZ_BREITE},
    {IDV_FUELLHOLZ_STAERKE, kSeiteFuellholz, 0, IDH_KAMIN_FUELLHOLZ_STAERKE},
    {IDV_FUELLHOLZ_ABSTAND_LINKS, kSeiteFuellholz, 0, IDH_KAMIN_FUELLHOLZ_ABSTAND},
    {IDV_FUELLHOLZ_WAHL, kSeiteFuellholz, 0, IDH_KAMIN_FUELLHOLZ_WAHL},
};
struct SSeite
{
    UINT nTitel;
    UINT nHilfe;
};
// Indexed by the page constants above, so the rows must keep their order.
constexpr SSeite kSeiten[] = {{IDS_KAMIN_SEITE_EINGABE, IDH_KAMIN_SEITE_EINGABE},
                              {IDS_KAMIN_SEITE_WECHSEL, IDH_KAMIN_SEITE_WECHSEL},
                              {IDS_KAMIN_SEITE_FUELLHOLZ, IDH_KAMIN_SEITE_FUELLHOLZ}};

// Whether two values differ in their number or their state.
template <class Wert> bool Verschieden(const Wert& a, const Wert& b)
{
    // Compared exactly, without a tolerance. A value that keeps its number but goes from unset to
    // entered counts as different.
    return a.m_Value != b.m_Value || a.m_Status != b.m_Status;
}
} // namespace

CKamin::CKamin()
{
    Anfangen();
}

// A chimney without a carrier plane. The point is not written to the opening but kept as a shift,
// which EndData adds to the entered position.
CKamin::CKamin(const CPunkt& punkt, BOOL bInDataBase) : CAuswechslung(nullptr, bInDataBase)
{
    Anfangen();
    SetEigeneFlaeche(FALSE);
    SetzeHolzArten(1, 1);
    m_Verschiebung = punkt;
}

CKamin::CKamin(CTraegerFlaeche* pTraegerFlaeche, BOOL bInDataBase)
    : CAuswechslung(pTraegerFlaeche, bInDataBase)
{
    Anfangen();
    SetEigeneFlaeche(FALSE);
    SetzeHolzArten(1, 1);
}

// Builds on the constructor above, so the kinds of timber are set before the trimmers are fetched
// for their cross-section.
CKamin::CKamin(CTraegerFlaeche* pTraegerFlaeche, BOOL bInDataBase, const SWerte& werte)
    : CKamin(pTraegerFlaeche, bInDataBase)
{
    CStoerung& stoerung = *GetStoerung();
    stoerung.m_X = Double(werte.dX);
    stoerung.m_Y = Double(werte.dY);
    stoerung.m_Z = Double(werte.dZ);
    stoerung.m_Breite = Double(werte.dBreite);
    stoerung.m_Hoehe = Double(werte.dHoehe);
    m_Kaminabstand = Double(werte.dAbstand);
    for (CWechsel* pWechsel : {GetWechselUnten(), GetWechselOben()})
        pWechsel->SetQuerschnitt(werte.dWechselBreite, werte.dWechselStaerke);
}

CKamin::~CKamin() = default;

void CKamin::Anfangen()
{
    SetzeGesetzt(m_Musterwert, 0);
    SetzeGesetzt(m_Kaminhoehe, 0.0);
    SetzeGesetzt(m_KaminTyp, kTypZugUndSchacht);
}

// ----- Codes

COGLDaten* CKamin::GetOGLDaten()
{
    if (!GetOGLDatenOhneAnlegen())
    {
        // Made on the first request only. The result is fetched again below because this local
        // object ends with the block and its own address must not be returned.
        COGLDaten daten(GetStift());
        daten.m_Ursprung = CPunkt(0.0, 0.0, 1.0);
        SetOGLDaten(&daten);
    }
    return GetOGLDatenOhneAnlegen();
}

BOOL CKamin::GehoertZuGeschoss(const CGeschoss*) const
{
    return TRUE;
}

int CKamin::GetBildIndex(int) const
{
    return 1;
}

// ----- Stored form

void CKamin::Serialize(CArchive& ar)
{
    CAuswechslung::Serialize(ar);
    // The base class's part precedes the version and the chimney's values. This order is the
    // stored layout and has to be the same for reading and writing.
    SerializeFassung(ar, SerializeVersion(ar, kVersion, 1));
}

// Newer values stand in front of older ones. Version 1 holds only the spacing, version 3 the
// pattern value and the spacing. What a version lacks is not touched on reading, so a freshly
// constructed chimney keeps its defaults there, such as height 0.0. A new value belongs at the
// front under a higher version.
void CKamin::SerializeFassung(CArchive& ar, WORD wVersion)
{
    // Each version is a shorter tail of the newest.
    if (wVersion >= 5)
    {
        SerializeItems(ar, m_KaminTyp);
        m_Verschiebung.Serialize(ar);
    }
    if (wVersion >= 4)
        SerializeItems(ar, m_Kaminhoehe);
    if (wVersion >= 2)
        SerializeItems(ar, m_Musterwert);
    SerializeItems(ar, m_Kaminabstand);
    // A stored 2 becomes 3, while 0 stays 0. Restricted to loading, as the value would otherwise
    // move up while being written.
    if (ar.IsLoading() && wVersion == kMusterwertAbNull && m_Musterwert.m_Value > 0)
        SetzeGesetzt(m_Musterwert, m_Musterwert.m_Value + 1);
}

// ----- The dialog

void CKamin::RegisterWerte()
{
    CAuswechslung::RegisterWerte();
    CStoerung& stoerung = *GetStoerung();
    // The pointers lead straight to the members, so the opening must outlive their use in the map.
    // The chimney's plan depth is the opening's m_Hoehe; its own height is m_Kaminhoehe.
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDV_KAMIN_X, &stoerung.m_X},           {IDV_KAMIN_Y, &stoerung.m_Y},
        {IDV_KAMIN_BREITE, &stoerung.m_Breite}, {IDV_KAMIN_TIEFE, &stoerung.m_Hoehe},
        {IDV_KAMIN_WINKEL, &stoerung.m_Winkel}, {IDV_KAMIN_SEITENHOLZ, &m_SeitenholzWahl},
        {IDV_KAMIN_ABSTAND, &m_Kaminabstand},   {IDV_KAMIN_MUSTERWERT, &m_Musterwert},
        {IDV_KAMIN_HOEHE, &m_Kaminhoehe},       {IDV_KAMIN_TYP, &m_KaminTyp},
    };
    AddWerte(werte);
}

void CKamin::ZeigeDialog(BOOL bModal, UINT nCBID, void* uData)
{
    // The carrier planes are gathered before an input can move the chimney, so that
    // GibAlteTraegerFlaechen can later name those it lay in.
    if (GetKoerper())
    {
        m_AlteTraegerFlaechen.RemoveAll();
        SammleTraegerFlaechen(m_AlteTraegerFlaechen);
    }
    // Has to happen before the inputs open, since PruefeStoerungGeaendert compares against this
    // state.
    MerkeStoerung();
    GetKaminhoehe();
    CreateMapper(static_cast<int>(std::size(kSeiten)) - 1, IDS_KAMIN_SEITE_EINGABE);
    if (!GetValueMap())
        CreateValueMap();
    // The lower trimmer and the left filler show the sizes; the others take them over on OK.
    if (GetValueMap()->FindId(static_cast<int>(IDV_WECHSEL_BREITE)) < 0)
    {
        // Skipped when the trimmer's width is already in the map, so showing the dialog again does
        // not take the values over twice. The one id stands for both timbers.
        UebernahmeVon(GetWechselUnten());
        UebernahmeVon(GetFuellholzLinks());
    }
    for (int nSeite = 0; nSeite < static_cast<int>(std::size(kSeiten)); ++nSeite)
    {
        AddPage(nSeite, kSeiten[nSeite].nTitel, IDD_STANDARD_PAGE);
        for (const SEingabe& eingabe : kEingaben)
            if (eingabe.nSeite == nSeite && GetValueMap()->FindId(static_cast<int>(eingabe.nWert)) >= 0)
                AddEingabe(eingabe.nWert, nSeite);
        UpdatePage(nSeite);
    }
    const BOOL bOhneFlaeche = GetTraegerFlaeche() == nullptr;
    for (const SEingabe& eingabe : kEingaben)
    {
        // The value's own id is the label unless something below replaces it. Without a carrier
        // plane, position and size are named by the table's other texts; trimmer and filler sizes
        // get theirs in either case.
        UINT nLabel = eingabe.nWert;
        if (bOhneFlaeche && eingabe.nLabelOhneFlaeche)
            nLabel = eingabe.nLabelOhneFlaeche;
        else if (eingabe.nWert == IDV_WECHSEL_BREITE)
            nLabel = IDS_KAMIN_WECHSEL_BREITE;
        else if (eingabe.nWert == IDV_WECHSEL_STAERKE)
            nLabel = IDS_KAMIN_WECHSEL_STAERKE;
        else if (eingabe.nWert == IDV_FUELLHOLZ_BREITE)
            nLabel = IDS_FUELLHOLZ_BREITE_TEXT;
        else if (eingabe.nWert == IDV_FUELLHOLZ_STAERKE)
            nLabel = IDS_FUELLHOLZ_STAERKE_TEXT;
        SetItemLabel(eingabe.nWert, eingabe.nSeite, nLabel);
        if (eingabe.nHilfe)
            SetItemNumber(eingabe.nWert, eingabe.nSeite, eingabe.nHilfe);
    }
    SetItemAuswahl(IDV_KAMIN_TYP, kSeiteEingabe, IDS_KAMIN_TYP_EIN_ZUG, kTypen);
    ShowDialog(bModal, nCBID, uData);
    for (int nSeite = 0; nSeite < static_cast<int>(std::size(kSeiten)); ++nSeite)
        SetPageParam(nSeite, kSeiten[nSeite].nHilfe);
    // A record that fixes the trimmer's sizes keeps them.
    if (GetDialog() && GetWechselUnten() && GetWechselUnten()->GetQuerschnittFlag() == 0)
    {
        DisableItem(IDV_WECHSEL_BREITE, kSeiteWechsel);
        DisableItem(IDV_WECHSEL_STAERKE, kSeiteWechsel);
    }
}

bool CKamin::OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult)
{
    (void)nValueId, (void)nContext1, (void)nContext2;
    // The arguments are ignored: any update redraws the preview, provided the selection sheet is
    // open.
    CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    if (blatt.IstOffen())
        blatt.ZeigeKaminVorschau(GetVorschauEcken());
    nResult = 0;
    return false;
}

// The order matters. The base class finishes first, then the second timbers take over from the
// first, the pattern and the position are settled, the change is reported, and only then is the
// chimney computed.
int CKamin::EndData(UINT nCBID, void* uData)
{
    CAuswechslung::EndData(nCBID, uData);
    UebernehmeErsteFuerZweite();
    // An unset pattern value leaves the timbers the patterns they have. A missing timber is passed
    // over.
    if (m_Musterwert.m_Status != CBasisWert::kUnset)
        for (CAuswechslungsHolz* pMuster : std::initializer_list<CAuswechslungsHolz*>{
                 GetWechselUnten(), GetWechselOben(), GetFuellholzLinks(), GetFuellholzRechts()})
            if (pMuster)
                pMuster->m_ZusatzTyp = m_Musterwert;
    CStoerung& stoerung = *GetStoerung();
    // The shift is added to the bare number, leaving the state as it is. Placed at x 3.0 with 0.5
    // entered, the chimney ends at 3.5.
    stoerung.m_X.m_Value += m_Verschiebung.x;
    stoerung.m_Y.m_Value += m_Verschiebung.y;
    // Cleared so that confirming a second time does not move the chimney again: 3.5 stays 3.5.
    m_Verschiebung = CPunkt(0.0, 0.0, 0.0);
    // Comes after the shift so that the final position is compared. A chimney placed by a point
    // thus counts as changed even when nothing was typed, unless the point is the origin.
    PruefeStoerungGeaendert();
    CGesamtBerechnungsDienste::Get().BerechneKamine({this});
    CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    if (blatt.IstOffen())
        blatt.KaminBeendet(FALSE);
    return 0;
}

BOOL CKamin::DOnRollBack(UINT nCBID, void* uData)
{
    (void)uData;
    // The planes gathered when the dialog opened are dropped, so an abandoned input leaves none
    // for a later handover.
    m_AlteTraegerFlaechen.RemoveAll();
    CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    const BOOL bOffen = blatt.IstOffen();
    if (bOffen)
    {
        blatt.KaminBeendet(TRUE);
        if (!blatt.IstEingabeBeendet())
            blatt.SendeBefehl(nCBID);
    }
    if (nCBID == ID_KAMIN_NEU)
    {
        // Only a chimney that was being newly placed is deleted; an existing one stays. From here
        // on the code uses just the locals bOffen and blatt, and it must stay that way, as this
        // object may be gone.
        CLoeschDienste::Get().LoescheAuswechslung(this);
        if (bOffen)
            blatt.Aktualisieren();
    }
    return TRUE;
}

// ----- The remembered state

void CKamin::MerkeStoerung()
{
    // A copy by value, so later inputs to the opening leave the remembered state alone.
    m_StoerungAlt = *GetStoerung();
}

// Reports at most one change, however many values differ. Z is compared too, although the dialog
// has no input for it.
void CKamin::PruefeStoerungGeaendert()
{
    const CStoerung& neu = *GetStoerung();
    const CStoerung& alt = m_StoerungAlt;
    const std::pair<const Double*, const Double*> laengen[] = {{&neu.m_X, &alt.m_X},
                                                               {&neu.m_Y, &alt.m_Y},
                                                               {&neu.m_Z, &alt.m_Z},
                                                               {&neu.m_Breite, &alt.m_Breite},
                                                               {&neu.m_Hoehe, &alt.m_Hoehe}};
    bool bGeaendert = Verschieden(neu.m_Winkel, alt.m_Winkel);
    for (const auto& [pNeu, pAlt] : laengen)
        bGeaendert = bGeaendert || Verschieden(*pNeu, *pAlt);
    if (bGeaendert)
        CGesamtBerechnungsDienste::Get().MeldeAenderung(this, CGesamtBerechnungsDienste::kGeaendert);
}

void CKamin::GibAlteTraegerFlaechen(CRefObjectArray<CTraegerFlaeche>& flaechen)
{
    // Handed over from last to first and then emptied, so a second call adds nothing. Entries
    // already in the caller's array stay.
    for (int i = m_AlteTraegerFlaechen.GetUpperBound(); i >= m_AlteTraegerFlaechen.m_nBase; --i)
        flaechen.Add(m_AlteTraegerFlaechen.GetAt(i));
    m_AlteTraegerFlaechen.RemoveAll();
}

void CKamin::EntferneFremdePositionen()
{
    Feld_Ptr<CBasePosition> positionen;
    // The positions are gathered in a list of their own first, so that removing some of them does
    // not disturb the loop.
    SammlePositionen(positionen);
    for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
    {
        // Positions of another kind come out of the cast as null and are kept, whatever plane they
        // may lie in.
        auto* pPosition = KindCast<CFlaechenPosition>(positionen.GetAt(i));
        if (pPosition && !LiegtInFlaeche(pPosition->GetTraegerFlaeche()))
        {
            // Taken out of the chimney before it is deleted, since the pointer is still needed for
            // the removal and the chimney must not go on holding a deleted position.
            EntfernePosition(pPosition);
            CLoeschDienste::Get().LoeschePosition(pPosition);
        }
    }
}
