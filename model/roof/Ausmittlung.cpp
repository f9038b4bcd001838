#include "model/roof/Ausmittlung.h"

#include "core/ProgramExceptions.h"
#include "core/ReadObjectOf.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "geometry/TGeoSet.h"
#include "model/roof/3DProfil.h"
#include "model/roof/AMException.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/PlaneBuilder.h"
#include "model/roof/StepEngine.h"

#include <cmath>
#include <unordered_set>

IMPLEMENT_SERIAL(CAusmittlung, CDataBaseObject, 1)

namespace
{
constexpr WORD kVersion = 1;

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
} // namespace

CAusmittlung::CAusmittlung(CGeoSet* pPunkte, CKennungsObject* pBesitzer, BOOL bMelden)
    : m_pPunkte(pPunkte), m_pBesitzer(pBesitzer), m_bMelden(bMelden)
{
}

CAusmittlung::CAusmittlung(CKennungsObject* pBesitzer, BOOL bMelden)
    : m_pPunkte(new CTGeoSet<CObjKante>(CGeoSet::nStandardHashSize, CGeoSet::nStandardBlockSize)),
      m_pBesitzer(pBesitzer), m_bMelden(bMelden)
{
}

CAusmittlung::~CAusmittlung()
{
    LoescheProfile();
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
    const int nVorher = m_nFehlerCode;
    m_nFehlerCode = nCode;
    m_pFehlerObjekt = nCode ? pKennung : nullptr;
    if (nCode)
        CParameter::SetFehler(nCode, pKennung);
    return nVorher;
}

void CAusmittlung::SetzeFehler(int nCode, CKennungsObject* pKennung)
{
    SetFehler(nCode, pKennung);
    if (nCode >= ErsterAbbruch)
        throw new CAMException(nCode, pKennung);
}

void CAusmittlung::NimmProfil(CEbenenProfil* pProfil)
{
    pProfil->AddRef();
    pProfil->SetAusmittlung(this);
    if (m_pKopf == nullptr)
        m_pKopf = pProfil;
    SetzeProfileZurueck(FALSE);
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
        return FALSE;
    }
    return TRUE;
}

int CAusmittlung::AddFlaeche(const CPunkt& basis, double dAzimut, double dUeberstand,
                             CKennungsObject* pKennung)
{
    const CPunkt normale = Aussen(dAzimut);
    CRefPointer<CMittlungsEbene> pEbene =
        new CMittlungsEbene(normale, basis + dUeberstand * normale, pKennung, 0);
    return NimmNeuesProfil([&] { return new CEbenenProfil(m_pKopf, pEbene, dUeberstand); });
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
        if (pStart == nullptr)
            return 1;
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
        SetFehler(ZuWenigKanten, AbschnittKennung(profil, r));
    else if (r < 0)
        SetFehler(ProfilEntartet, pGanzes ? pGanzes : AbschnittKennung(profil, 1));
    return r == 0;
}

int CAusmittlung::AddProfil(C3DProfil& profil, double dDeltaTraufe, double dUeberstand)
{
    if (!ProfilAnnehmbar(profil, nullptr))
        return FALSE;
    if (std::fabs(dDeltaTraufe) < GeoEps())
        dDeltaTraufe = 0.0;
    const CPunkt& g = profil.GetRichtung();
    const CPunkt v = Aussen(std::atan2(g.y, g.x) - dDeltaTraufe);
    const CProfilKurve& kurve = *profil.GetKurve();
    double d = 0.0;
    if (dDeltaTraufe != 0.0)
        d = dUeberstand;
    else if (kurve.IstWaagrecht(2))
        d = -kurve.GetPunkt(2)->x;
    CRefPointer<CMittlungsEbene> pEbene =
        new CMittlungsEbene(v, profil.GetBasis() + d * v, AbschnittKennung(profil, 1), 0);
    return NimmNeuesProfil([&] { return new CEbenenProfil(*this, profil, pEbene, d, FALSE); });
}

int CAusmittlung::AddVerbund(C3DProfil& profil, const CPunkt& aufpunkt, double dAzimut, double dUeberstand,
                             CKennungsObject* pKennung, int nFlag)
{
    if (!ProfilAnnehmbar(profil, pKennung))
        return FALSE;
    const CPunkt v = Aussen(dAzimut);
    CRefPointer<CMittlungsEbene> pEbene = new CMittlungsEbene(v, aufpunkt + dUeberstand * v, pKennung, 0);
    return NimmNeuesProfil([&] { return new CEbenenProfil(*this, profil, pEbene, dUeberstand, nFlag); });
}

int CAusmittlung::AddEinsatzprofil(C3DProfil& profil, double dStartHoehe)
{
    if (!ProfilAnnehmbar(profil, nullptr))
        return FALSE;
    CKennungsObject* pErste = AbschnittKennung(profil, 1);
    const CPunkt a = profil.GetBasis();
    if (a.z <= 0.0 && profil.GetKurve()->IstWaagrecht(2))
    {
        SetFehler(ZuWenigKanten, pErste);
        return FALSE;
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

int CAusmittlung::PruefeProfile()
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
    SetzeProfileZurueck(FALSE);
    while (m_pKopf)
    {
        CEbenenProfil* pProfil = m_pKopf;
        CEbenenProfil* pNaechstes = pProfil->GetNaechstes(FALSE);
        m_pKopf = pNaechstes == pProfil ? nullptr : pNaechstes;
        delete pProfil;
    }
}

void CAusmittlung::SetzeProfileZurueck(BOOL bImmer)
{
    if (!bImmer && !(m_nModus & (ModusProfile | Vorbereitet)))
        return;
    const BOOL bModus = (m_nModus & ModusProfile) != 0;
    m_nModus &= ~(ModusProfile | Vorbereitet | Berechnet);
    SucheProfil(
        [&](CEbenenProfil& profil)
        {
            profil.Reset(bModus);
            return false;
        });
}

int CAusmittlung::Reset(CKennungsObject* pBesitzer)
{
    ZustaendeLoeschen();
    const int bHatte = m_pKopf != nullptr;
    LoescheProfile();
    if (pBesitzer)
        m_pBesitzer = pBesitzer;
    m_nModus = 0;
    return bHatte;
}

void CAusmittlung::ZustaendeLoeschen()
{
    if (!(m_nModus & Berechnet))
        return;
    SucheProfil(
        [](CEbenenProfil& profil)
        {
            profil.ErneuereZustaende();
            return false;
        });
}

CEbenenKnoten* CAusmittlung::FindeEbenenKnoten(const CMittlungsEbene* pEbene) const
{
    const CEbenenProfil* pProfil =
        SucheProfil([&](CEbenenProfil& profil) { return profil.FindeKnoten(pEbene) != nullptr; });
    return pProfil ? pProfil->FindeKnoten(pEbene) : nullptr;
}

void CAusmittlung::BereiteEckenVor()
{
    CDachKnoten* pErsteTraufe = nullptr;
    CDachKnoten* pVorherTraufe = nullptr;
    SucheProfil(
        [&](CEbenenProfil& profil)
        {
            if (profil.GetArt() == CEbenenProfil::Einsatz)
                return false;
            CEbenenProfil* pVorher = profil.GetVorheriges(TRUE);
            const CEbenenKnoten* pUnten = profil.GetAeltestes();
            CKennungsObject* pKennung =
                pUnten && pUnten->GetEbene() ? pUnten->GetEbene()->GetBesitzer() : nullptr;
            const int nEckArt = pVorher->GetEckArt(&profil, 3);
            if (nEckArt == CEbenenProfil::Gerade || nEckArt == CEbenenProfil::Zurueck)
                SetzeFehler(nEckArt == CEbenenProfil::Gerade ? ParallelGleich : ParallelZurueck, pKennung);
            CDachKnoten* pKette = nullptr;
            pVorher->ErzeugeEckKnoten(&profil, pKette, nullptr);
            if (pKette == nullptr)
                SetzeFehler(KeineSteigendeKette, pKennung);
            auto* pTraufe = new CDachKnoten(profil, pKette->GetPunkt());
            pTraufe->HaengeAn(pKette);
            profil.SetStartKnoten(pTraufe);
            if (pVorherTraufe)
                pVorherTraufe->SchliesseAn(pTraufe, nullptr, nullptr);
            else
                pErsteTraufe = pTraufe;
            pVorherTraufe = pTraufe;
            return false;
        });
    if (pVorherTraufe && pVorherTraufe != pErsteTraufe)
        pVorherTraufe->SchliesseAn(pErsteTraufe, nullptr, nullptr);
    m_nModus |= Vorbereitet;
}

void CAusmittlung::BereiteVor()
{
    SetzeProfileZurueck(TRUE);
    SucheProfil(
        [](CEbenenProfil& profil)
        {
            profil.ErneuereZustaende();
            return false;
        });
    BereiteEckenVor();
}

int CAusmittlung::Ausmitteln(int nModus, CMultiPlane* pZiel)
{
    if (nModus & 0xFF)
        m_nArt = nModus & 0xFF;
    else if (m_nArt == 0)
        m_nArt = 1;
    m_bMelden = (nModus & 0x100) != 0;
    SetFehler(0, nullptr);
    try
    {
        if (!(m_nModus & Berechnet))
        {
            m_gipfel.clear();
            BereiteVor();
            CStepEngine engine(*this);
            const int nErgebnis = engine.Berechne(TRUE, TRUE);
            const int nUebrig = engine.GetAnzahl();
            m_gipfel = engine.GetGipfel();
            engine.Leere();
            if (nErgebnis == 0 || nUebrig != 0)
                SetzeFehler(KeinEreignis, m_pBesitzer);
            m_nModus |= Berechnet;
        }
        if (pZiel)
        {
            CPlaneBuilder builder(*this);
            builder.Baue(pZiel, m_nModus & ModusOffen ? CPlaneBuilder::Offen : CPlaneBuilder::Geschlossen);
        }
        return 1;
    }
    catch (CAMException* e)
    {
        e->Delete();
    }
    catch (...)
    {
        DropCaughtException("CAusmittlung::Ausmitteln");
        SetFehler(Ausnahme, nullptr);
    }
    return 0;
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
    CDataBaseObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << kVersion << static_cast<const CObject*>(m_pFehlerObjekt) << static_cast<LONG>(m_nFehlerCode)
           << static_cast<LONG>(m_bMelden) << static_cast<const CObject*>(m_pPunkte)
           << static_cast<const CObject*>(m_pBesitzer) << static_cast<const CObject*>(m_pKopf)
           << static_cast<LONG>(m_nModus);
        return;
    }
    WORD wVersion = 0;
    ar >> wVersion;
    m_pFehlerObjekt = ReadObjectOf<CKennungsObject>(ar);
    LONG nCode = 0;
    LONG nMelden = 0;
    ar >> nCode >> nMelden;
    m_nFehlerCode = nCode;
    m_bMelden = nMelden != 0;
    if (wVersion != kVersion)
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
    m_nModus = static_cast<unsigned>(nModus);
}
