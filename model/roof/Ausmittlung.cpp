#include "model/roof/Ausmittlung.h"

#include "core/ProgramExceptions.h"
#include "geometry/Parameter.h"
#include "geometry/TGeoSet.h"
#include "core/SwallowExceptions.h"
#include "model/roof/AMException.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/PlaneBuilder.h"
#include "model/roof/StepEngine.h"

#include <cmath>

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

void CAusmittlung::SetzeFehler(int nCode, CKennungsObject* pKennung)
{
    m_nFehlerCode = nCode;
    m_pFehlerObjekt = pKennung;
    CParameter::SetFehler(nCode, pKennung);
    if (nCode >= ErsterAbbruch)
        throw new CAMException(nCode, pKennung);
}

void CAusmittlung::NimmProfil(CEbenenProfil* pProfil)
{
    pProfil->SetAusmittlung(this);
    if (m_pKopf == nullptr)
        m_pKopf = pProfil;
    SetzeProfileZurueck(FALSE);
}

int CAusmittlung::AddFlaeche(const CPunkt& basis, double dAzimut, double dUeberstand, CKennungsObject* pKennung)
{
    CPunkt normale(std::sin(dAzimut), -std::cos(dAzimut), 0.0);
    normale.SetPosition(FALSE);
    const CPunkt aufpunkt = basis + dUeberstand * normale;
    CRefPointer<CMittlungsEbene> pEbene = new CMittlungsEbene(normale, aufpunkt, pKennung, 0);
    try
    {
        NimmProfil(new CEbenenProfil(m_pKopf, pEbene, dUeberstand));
    }
    catch (CAMException* e)
    {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CAusmittlung::LoescheProfile()
{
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
            CKennungsObject* pKennung = pUnten && pUnten->GetEbene() ? pUnten->GetEbene()->GetBesitzer() : nullptr;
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
        m_nFehlerCode = Ausnahme;
        m_pFehlerObjekt = m_pBesitzer;
    }
    return 0;
}
