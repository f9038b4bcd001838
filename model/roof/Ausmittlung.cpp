#include "model/roof/Ausmittlung.h"

#include "core/ProgramExceptions.h"
#include "core/ReadObjectOf.h"
#include "core/SerialLog.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/GeoSetIndex.h"
#include "geometry/Parameter.h"
#include "geometry/TGeoSet.h"
#include "geometry/solids/MultiPlane.h"
#include "model/roof/3DProfil.h"
#include "model/roof/AMDump.h"
#include "model/roof/DachGraphLesung.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/DachPruefung.h"
#include "model/roof/EbenenKnoten.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/PlaneBuilder.h"
#include "model/roof/StepEngine.h"

#include <cmath>
#include <optional>
#include <unordered_set>

IMPLEMENT_SERIAL(CAusmittlung, CDataBaseObject, 1)

namespace
{
constexpr WORD kAusmittlungVersion = 1;

// The live intersections of the process; the last one to go closes the dump file.
int s_nLebende = 0;

// The identity of a profile's section; null past its end.
CKennungsObject* AbschnittKennung(const C3DProfil& profil, int i)
{
    const CProfilKurvenKante* pKante = profil.GetKurve()->GetKante(i);
    return pKante ? pKante->GetKennung() : nullptr;
}

// The horizontal unit vector at right angles to the azimuth, the outward normal of a side.
CPunkt Aussen(double dAzimut)
{
    CPunkt v(std::sin(dAzimut), -std::cos(dAzimut), 0.0);
    v.SetPosition(FALSE);
    return v;
}

// Gives a roof's error record back whether it reports its stops, however the scope is left.
class CMeldenZurueck
{
public:
    explicit CMeldenZurueck(CAMException& fehler) : m_fehler(fehler), m_bMelden(fehler.IsMelden()) {}
    ~CMeldenZurueck() { m_fehler.SetMelden(m_bMelden); }
    CMeldenZurueck(const CMeldenZurueck&) = delete;
    CMeldenZurueck& operator=(const CMeldenZurueck&) = delete;
    BOOL IsMelden() const { return m_bMelden; }

private:
    CAMException& m_fehler;
    const BOOL m_bMelden;
};

// Whether every side rises in one sloped plane of one pitch from its wall and every corner is a
// right angle.
BOOL RechtwinkligMitEinerNeigung(const CAusmittlung& ausmittlung)
{
    const CEbenenKnoten* pErste = nullptr;
    const CEbenenProfil* pAbweichend = ausmittlung.SucheProfil(
        [&](const CEbenenProfil& profil)
        {
            const CEbenenKnoten* pWand = profil.GetAeltestes();
            const CEbenenKnoten* pDach = profil.GetNeuestes();
            const CEbenenProfil* pNaechstes = profil.GetNaechstes(FALSE);
            if (profil.GetArt() != CEbenenProfil::Traufe || !pWand || !pDach ||
                pWand->GetVorheriges() != pDach || !pWand->IstSenkrecht() || pDach->IstSenkrecht() ||
                !pNaechstes)
                return true;
            if (!pErste)
                pErste = pDach;
            const CPunkt& a = profil.GetRichtung();
            const CPunkt& b = pNaechstes->GetRichtung();
            return std::fabs(pDach->GetNormale().z - pErste->GetNormale().z) >= GeoEps2() ||
                   std::fabs(a.x * b.x + a.y * b.y) >= GeoEps() * std::hypot(a.x, a.y) * std::hypot(b.x, b.y);
        });
    return pErste && !pAbweichend;
}
} // namespace

CAusmittlung::CAusmittlung()
{
    ++s_nLebende;
}

CAusmittlung::CAusmittlung(CGeoSet* pPunkte, CKennungsObject* pBesitzer, BOOL bMelden)
    : m_pPunkte(pPunkte), m_pBesitzer(pBesitzer)
{
    ++s_nLebende;
    m_Fehler.SetMelden(bMelden);
}

CAusmittlung::CAusmittlung(CKennungsObject* pBesitzer, BOOL bRegistrieren, BOOL bMelden)
    : m_pPunkte(new CTGeoSet<CObjKante>(17, 10)), m_pBesitzer(pBesitzer)
{
    ++s_nLebende;
    m_Fehler.SetMelden(bMelden);
    if (bRegistrieren)
        AddToDataBase(TRUE);
}

CAusmittlung::~CAusmittlung()
{
    if (--s_nLebende == 0)
        CAMDump::Schliesse();
    LoescheProfile();
}

int CAusmittlung::GetAnzahlLebende()
{
    return s_nLebende;
}

int CAusmittlung::GetProfilAnzahl() const
{
    int nAnzahl = 0;
    SucheProfil(
        [&](CEbenenProfil&)
        {
            ++nAnzahl;
            return false;
        });
    return nAnzahl;
}

CGeoSet& CAusmittlung::GetPunktMenge() const
{
    if (m_pPunkte == nullptr)
        ThrowNullPointer();
    return *m_pPunkte.operator->();
}

CObjPunkt* CAusmittlung::GetPunktObjekt(const CPunkt& p) const
{
    return GetPunktMenge().AddPunkt(p);
}

int CAusmittlung::SetFehler(int nCode, CKennungsObject* pKennung)
{
    return m_Fehler.SetFehler(nCode, pKennung);
}

void CAusmittlung::Abbruch(int nCode, CKennungsObject* pKennung)
{
    if (m_bAufzeichnen)
        CAMDump::Schliesse();
    SetFehler(nCode, pKennung);
    if (m_Fehler.IstAbbruch())
        throw new CAMException(m_Fehler);
}

void CAusmittlung::NimmProfil(CEbenenProfil* pProfil)
{
    pProfil->AddRef();
    pProfil->SetAusmittlung(this);
    if (m_pKopf == nullptr)
        m_pKopf = pProfil;
    ResetProfile();
}

template <class Bau> int CAusmittlung::NimmNeuesProfil(Bau bau)
{
    try
    {
        NimmProfil(bau());
    }
    catch (CAMException* e)
    {
        e->Delete();
        return 0;
    }
    return 1;
}

int CAusmittlung::AddFlaeche(const CPunkt& aufpunkt, double dGrundwinkel, double dUeberstand,
                             CKennungsObject* pKennung)
{
    if (m_bAufzeichnen)
        CAMDump::Giebel(aufpunkt, dGrundwinkel, dUeberstand, pKennung);
    const CPunkt v = Aussen(dGrundwinkel);
    CRefPointer<CMittlungsEbene> pEbene = new CMittlungsEbene(v, aufpunkt + dUeberstand * v, pKennung, 0);
    NimmProfil(new CEbenenProfil(m_pKopf, pEbene, dUeberstand));
    return 1;
}

int CAusmittlung::PruefeProfil(const C3DProfil& profil)
{
    const CProfilKurve& kurve = *profil.GetKurve();
    const int n = kurve.GetAnzahlKanten();
    const CPunkt& g = profil.GetRichtung();
    const double dWaagrecht = std::hypot(g.x, g.y);
    if (n < 2 || g.Betrag() < GeoEps() || std::fabs(std::atan2(g.z, dWaagrecht)) >= GeoEps())
        return -1;
    for (int i = 2; i <= n; ++i)
    {
        const CPunkt* pStart = kurve.GetPunkt(i);
        // The section without a start point is the one at fault.
        if (pStart == nullptr)
            return i;
        if (kurve.GetPunkt(i - 1)->y - GeoEps() > pStart->y)
            return i;
        if (i == n && kurve.IstWaagrecht(n))
            return n;
    }
    return 0;
}

BOOL CAusmittlung::ProfilAnnehmbar(const C3DProfil& profil, CKennungsObject* pGanzes)
{
    const int r = PruefeProfil(profil);
    if (r > 0)
        SetFehler(FalschesProfil, AbschnittKennung(profil, r));
    else if (r < 0)
        SetFehler(ProfilEntartet, pGanzes ? pGanzes : AbschnittKennung(profil, 1));
    return r == 0;
}

int CAusmittlung::AddProfil(C3DProfil& profil, double dDeltaTraufe, double dUeberstand)
{
    if (m_bAufzeichnen)
        CAMDump::Normalprofil(profil, dDeltaTraufe, dUeberstand);
    if (!ProfilAnnehmbar(profil, nullptr))
        return 0;
    if (std::fabs(dDeltaTraufe) < GeoEps())
        dDeltaTraufe = 0.0;
    const CPunkt& g = profil.GetRichtung();
    const CPunkt v = Aussen(std::atan2(g.y, g.x) - dDeltaTraufe);
    // A side's eaves wall stands its overhang out, where the curve's level start ends.
    const double d = dDeltaTraufe != 0.0 ? dUeberstand : profil.GetKurve()->GetTraufUeberstand();
    CRefPointer<CMittlungsEbene> pEbene =
        new CMittlungsEbene(v, profil.GetBasis() + d * v, AbschnittKennung(profil, 1), 0);
    return NimmNeuesProfil([&] { return new CEbenenProfil(*this, profil, pEbene, d, FALSE); });
}

int CAusmittlung::AddVerbund(C3DProfil& profil, const CPunkt& aufpunkt, double dGrundwinkel,
                             double dUeberstand, CKennungsObject* pKennung, int nFlag)
{
    if (m_bAufzeichnen)
        CAMDump::Verbundprofil(profil, aufpunkt, dGrundwinkel, dUeberstand, pKennung);
    if (!ProfilAnnehmbar(profil, pKennung))
        return 0;
    const CPunkt v = Aussen(dGrundwinkel);
    CRefPointer<CMittlungsEbene> pEbene = new CMittlungsEbene(v, aufpunkt + dUeberstand * v, pKennung, 0);
    return NimmNeuesProfil([&] { return new CEbenenProfil(*this, profil, pEbene, dUeberstand, nFlag); });
}

int CAusmittlung::AddEinsatz(C3DProfil& profil, double dStartHoehe)
{
    if (m_bAufzeichnen)
        CAMDump::Einsatzprofil(profil, dStartHoehe);
    if (!ProfilAnnehmbar(profil, nullptr))
        return 0;
    CKennungsObject* pErste = AbschnittKennung(profil, 1);
    const CPunkt a = profil.GetBasis();
    if (a.z <= 0.0 && profil.GetKurve()->IstWaagrecht(2))
    {
        SetFehler(FalschesProfil, pErste);
        return 0;
    }
    // The insert is built at the side's foot, never below the eaves level.
    const CPunkt b(0.0, 0.0, std::max(a.z, 0.0));
    if (!(b == a))
        SetFehler(WarnungEinsatzAngehoben, pErste);
    profil.SetLage(&b, nullptr);
    const int bAngenommen = NimmNeuesProfil([&] { return new CEbenenProfil(*this, profil, dStartHoehe); });
    profil.SetLage(&a, nullptr);
    return bAngenommen;
}

int CAusmittlung::UebernimmHoehen()
{
    if (m_pKopf == nullptr)
        return 0;
    int bAlle = 1;
    SucheProfil(
        [&](CEbenenProfil& profil)
        {
            bAlle &= profil.ErneuereZustaende() != 0;
            return false;
        });
    return bAlle;
}

void CAusmittlung::LoescheProfile()
{
    // A prepared profile's nodes hold their points and each other; only the reset frees them.
    CAusmittlung::ResetProfile();
    while (m_pKopf)
    {
        CEbenenProfil* pProfil = m_pKopf;
        CEbenenProfil* pNaechstes = pProfil->GetNaechstes(FALSE);
        m_pKopf = pNaechstes == pProfil ? nullptr : pNaechstes;
        delete pProfil;
    }
}

void CAusmittlung::ResetProfile()
{
    if (m_pKopf == nullptr || !(m_nFlags & (ModusProfile | Vorbereitet)))
        return;
    const BOOL bModus = (m_nFlags & ModusProfile) != 0;
    m_nFlags &= ~(Vorbereitet | Berechnet);
    m_gipfel.clear();
    SucheProfil(
        [&](CEbenenProfil& profil)
        {
            profil.Reset(bModus);
            return false;
        });
}

int CAusmittlung::Reset(CKennungsObject* pBesitzer)
{
    const int bHatte = m_pKopf != nullptr;
    ResetProfile();
    LoescheProfile();
    if (pBesitzer && pBesitzer != m_pBesitzer)
        m_pBesitzer = pBesitzer;
    m_nFlags = 0;
    return bHatte;
}

CEbenenKnoten* CAusmittlung::FindeEbenenKnoten(const CMittlungsEbene* pEbene) const
{
    if (pEbene == nullptr)
        return nullptr;
    const CEbenenProfil* pProfil =
        SucheProfil([&](CEbenenProfil& profil) { return profil.FindeKnoten(pEbene) != nullptr; });
    return pProfil ? pProfil->FindeKnoten(pEbene) : nullptr;
}

void CAusmittlung::SchreiteRing()
{
    // Each profile's step asks the roof's points for the corners of its nodes: round a building of
    // thousands of corners the set's own search would walk a bucket that all eaves corners share.
    int nProfile = 0;
    SucheProfil(
        [&](CEbenenProfil&)
        {
            ++nProfile;
            return false;
        });
    std::optional<CGeoSetIndex> index;
    if (m_pPunkte != nullptr)
        index.emplace(*m_pPunkte.operator->(), 4 * nProfile);
    // The head is stepped twice, so that the last profile's open node is joined to it.
    CDachKnoten* pOffen = nullptr;
    CEbenenProfil* pProfil = m_pKopf;
    for (int nKopf = 0; nKopf < 2; pProfil = pProfil->GetNaechstes(FALSE))
    {
        if (pProfil == m_pKopf)
            ++nKopf;
        pProfil->Schritt(pOffen);
    }
}

void CAusmittlung::BereiteVor()
{
    ResetProfile();
    m_nFlags |= Vorbereitet;
    SucheProfil(
        [](CEbenenProfil& profil)
        {
            profil.ErneuereZustaende();
            return false;
        });
    SchreiteRing();
}

void CAusmittlung::RechneGraph(ELauf ab)
{
    // Sides running against each other at one pitch meet in level ridges, which the level lines
    // take. A roof that does not close so is computed again, its outline also split where a
    // corner's line runs into such a side's face, and where that does not close either, once more
    // with every gable giving way to a step wall of its plane facing the same way, and last with the
    // splits also at the faces of sides of one sloped plane beside walls with steps. No run's stop is
    // reported while a later one may close; where none does, the user gets the stop of the first run
    // with splits. The preparation's warnings are reported once. An orthogonal plan of one pitch is
    // split so from the start: its valleys run into such faces across narrow necks, and without the
    // split the faces there close sound but in other shapes than their planes give. Every run
    // prepares alike: a stop of the preparation is shown once, as the first run prepares.
    const CMeldenZurueck melden(m_Fehler);
    const BOOL bMelden = melden.IsMelden();
    if (ab == ELauf::OhneTeilung && RechtwinkligMitEinerNeigung(*this))
        ab = ELauf::AnFirsten;
    std::optional<CAMException> stopp;
    std::optional<CAMException> gezeigt;
    for (const ELauf lauf : {ELauf::OhneTeilung, ELauf::AnFirsten, ELauf::GiebelWeicht, ELauf::AnSchraegen})
    {
        if (lauf < ab)
            continue;
        try
        {
            m_Fehler.SetMelden(bMelden && lauf == ab);
            BereiteVor();
            m_Fehler.SetMelden(FALSE);
            CStepEngine engine(*this);
            if (lauf != ELauf::OhneTeilung)
                engine.TeileAnFirsten();
            if (lauf == ELauf::GiebelWeicht)
                engine.GiebelWeichtStufenwand();
            if (lauf == ELauf::AnSchraegen)
                engine.TeileAnSchraegen();
            const int nErgebnis = engine.Berechne(TRUE, TRUE);
            const int nUebrig = engine.GetAnzahl();
            // A roof that did not close keeps no summits: those of a ring hanging from a split
            // point go with the engine.
            if (nErgebnis == 0 || nUebrig != 0)
                Abbruch(KeinEreignis, nullptr);
            m_gipfel = engine.GetGipfel();
            m_lauf = lauf;
            m_bImErstenLauf = lauf == ab;
            m_bSpaetererLaufOffen = lauf != ELauf::AnSchraegen;
            // The stops of the runs before leave no status behind once a later one closed.
            if (lauf != ELauf::OhneTeilung)
                CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
            return;
        }
        catch (CAMException* e)
        {
            if (m_Fehler.IsMelden())
                gezeigt.emplace(*e);
            if (lauf != ELauf::OhneTeilung && !stopp)
                stopp.emplace(*e);
            e->Delete();
            SetFehler(0, nullptr);
        }
    }
    const bool bSchonGezeigt =
        gezeigt && gezeigt->GetCode() == stopp->GetCode() && gezeigt->GetKennung() == stopp->GetKennung();
    m_Fehler.SetMelden(bMelden && !bSchonGezeigt);
    Abbruch(stopp->GetCode(), stopp->GetKennung());
}

int CAusmittlung::Berechne(int nModus, CMultiPlane* pZiel)
{
    const unsigned nGespeichert = GetModus();
    unsigned m = static_cast<unsigned>(nModus) & ModusMaske;
    if (m == 0)
        m = nGespeichert ? nGespeichert : 1;
    m_Fehler.SetMelden((nModus & kMelden) != 0);
    const int nFehlerVorher = GetFehlerCode();
    SetFehler(0, nullptr);
    if (m_pKopf == nullptr)
        return 1;
    try
    {
        if (!(m_nFlags & Berechnet) || ((m ^ nGespeichert) & ModusProfile))
        {
            const bool bNurMarken = (m_nFlags & Berechnet) && GraphGiltOhneMarken(nFehlerVorher);
            m_nFlags = (m_nFlags & ~ModusMaske) | m;
            if (bNurMarken)
                SucheProfil(
                    [&](CEbenenProfil& profil)
                    {
                        profil.SetzeMarke((m & ModusProfile) != 0);
                        return false;
                    });
            else
                RechneGraph();
            m_nFlags |= Berechnet;
        }
        if ((m ^ GetModus()) & ModusOffen)
            m_nFlags = (m_nFlags & ~ModusMaske) | m;
        if (pZiel)
            BaueFlaechen(*pZiel);
        return 1;
    }
    catch (CAMException* e)
    {
        e->Delete();
    }
    catch (...)
    {
        // Any other failure becomes the solver's error "exception", which the roof reports; the
        // computation answers 0 like every stopped one.
        DropCaughtException("CAusmittlung::Berechne");
        SetFehler(Ausnahme, nullptr);
    }
    return 0;
}

bool CAusmittlung::GraphGiltOhneMarken(int nFehlerVorher) const
{
    if (nFehlerVorher != 0 || !m_bImErstenLauf)
        return false;
    const CEbenenProfil* pVersetzt = SucheProfil(
        [](const CEbenenProfil& profil)
        {
            const CEbenenKnoten* pUnten = profil.GetAeltestes();
            return profil.GetArt() != CEbenenProfil::Einsatz && pUnten && pUnten->GetVersatz() != 0.0;
        });
    return pVersetzt == nullptr;
}

void CAusmittlung::BaueFlaechen(CMultiPlane& ziel)
{
    CKennungsObject* pSeite = nullptr;
    if (BaueGesundeFlaechen(ziel, pSeite) || (m_bSpaetererLaufOffen && BaueFlaechenInSpaeteremLauf(ziel)))
        return;
    Abbruch(KeinEreignis, pSeite);
}

bool CAusmittlung::BaueGesundeFlaechen(CMultiPlane& ziel, CKennungsObject*& pSeite)
{
    const bool bGeschlossen = !(m_nFlags & ModusOffen);
    // The builder's warning reaches the user with the faces it was given for, not with faces that
    // give way to a roof computed again.
    const int nVorher = GetFehlerCode();
    {
        const CMeldenZurueck melden(m_Fehler);
        m_Fehler.SetMelden(FALSE);
        CPlaneBuilder(*this).Baue(&ziel, bGeschlossen ? CPlaneBuilder::Geschlossen : CPlaneBuilder::Offen);
    }
    const SDachGrundriss grundriss = TraufGrundriss(*this);
    const SDachBefund befund = PruefeDach(ziel, grundriss, bGeschlossen);
    if (befund)
    {
        if (m_Fehler.IsMelden() && GetFehlerCode() != nVorher)
            m_Fehler.Melde();
        return true;
    }
    // A roof that is not sound is not handed on as one: the faces go, and the side whose eaves
    // lost their face is named.
    ziel.RemoveAll();
    if (befund.nMangel == SDachBefund::Traufe &&
        static_cast<size_t>(befund.nTraufe) < grundriss.kennungen.size())
        pSeite = grundriss.kennungen[static_cast<size_t>(befund.nTraufe)];
    return false;
}

bool CAusmittlung::BaueFlaechenInSpaeteremLauf(CMultiPlane& ziel)
{
    // A graph can close and still give faces that are no sound roof, where a later run's way was
    // needed: the later runs compute it again in turn, unreported, and the first graph whose faces
    // are sound is kept. Otherwise the graph is computed again as it was, so that the user gets its
    // stop as before, and the later runs are not tried a second time.
    const CMeldenZurueck melden(m_Fehler);
    const int nVorher = GetFehlerCode();
    CKennungsObject* pVorher = GetFehlerObjekt();
    const ELauf vorher = m_lauf;
    m_Fehler.SetMelden(FALSE);
    bool bGesund = false;
    try
    {
        while (!bGesund && m_lauf != ELauf::AnSchraegen)
        {
            // The warnings of the faces refused go with them.
            SetFehler(0, nullptr);
            RechneGraph(static_cast<ELauf>(static_cast<int>(m_lauf) + 1));
            CKennungsObject* pSeite = nullptr;
            bGesund = BaueGesundeFlaechen(ziel, pSeite);
        }
    }
    catch (CAMException* e)
    {
        e->Delete();
    }
    if (!bGesund)
        RechneGraph(vorher);
    // The graph kept is not the one a solve from the start closes in first.
    m_bImErstenLauf = false;
    m_nFlags |= Berechnet;
    if (!bGesund)
    {
        m_bSpaetererLaufOffen = FALSE;
        SetFehler(nVorher, pVorher);
    }
    return bGesund;
}

void CAusmittlung::PruefeRing(const CEbenenProfil* pKopf) const
{
    std::unordered_set<const CEbenenProfil*> gesehen;
    for (const CEbenenProfil* p = pKopf; p && gesehen.insert(p).second;)
    {
        const CEbenenProfil* pNaechstes = p->GetNaechstes(FALSE);
        if (p->GetAusmittlung() != this || pNaechstes == nullptr || pNaechstes->GetVorheriges(FALSE) != p ||
            (pNaechstes != pKopf && gesehen.count(pNaechstes)))
            AfxThrowArchiveException(CArchiveException::badIndex);
        p = pNaechstes;
    }
}

void CAusmittlung::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CAusmittlung", ar);
    CDataBaseObject::Serialize(ar);
    if (ar.IsStoring())
    {
        trace.Version(kAusmittlungVersion);
        ar << kAusmittlungVersion << static_cast<const CObject*>(m_Fehler.GetKennung())
           << static_cast<LONG>(m_Fehler.GetCode()) << static_cast<LONG>(m_Fehler.IsMelden())
           << static_cast<const CObject*>(m_pPunkte) << static_cast<const CObject*>(m_pBesitzer)
           << static_cast<const CObject*>(m_pKopf) << static_cast<LONG>(m_nFlags);
        return;
    }
    const CDachGraphLesung lesung;
    WORD wVersion = 0;
    ar >> wVersion;
    trace.Version(wVersion);
    CKennungsObject* pFehlerObjekt = ReadObjectOf<CKennungsObject>(ar);
    LONG nCode = 0;
    LONG nMelden = 0;
    ar >> nCode >> nMelden;
    m_Fehler = CAMException(pFehlerObjekt, nCode, nMelden != 0);
    if (wVersion != kAusmittlungVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    m_pPunkte = ReadObjectOf<CTGeoSet<CObjKante>>(ar);
    m_pBesitzer = ReadObjectOf<CKennungsObject>(ar);
    // The ring is taken only once the record is complete: a damaged record never leaves the
    // driver with a half-read ring.
    CEbenenProfil* pKopf = ReadObjectOf<CEbenenProfil>(ar);
    LONG nModus = 0;
    ar >> nModus;
    PruefeRing(pKopf);
    LoescheProfile();
    m_pKopf = pKopf;
    SucheProfil(
        [](CEbenenProfil& profil)
        {
            profil.AddRef();
            return false;
        });
    m_nFlags = static_cast<unsigned>(nModus);
}
