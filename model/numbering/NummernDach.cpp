// The roof passes of the numbering run: rafters, cleats, bracing straps, lap-jointed purlins, ties,
// the trimmer and timber groups and the strut trestles.
#include "model/numbering/Nummern.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenTeilung.h"
#include "model/groundplan/Geschoss.h"
#include "model/keys/KeyFunctions.h"
#include "model/machining/Rispenband.h"
#include "model/members/Holz.h"
#include "model/numbering/NummernDurchgang.h"
#include "model/numbering/NummernFolge.h"
#include "model/numbering/NummernSchema.h"
#include "model/trusses/BlechMultiPlane.h"
#include "model/trusses/StrebenBock.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <string>

namespace
{
// Plane numbers up to this are label numbers as they are; those above follow the last one.
constexpr int kHoechsteEigeneNummer = 10000;

// The storey part every rafter and cleat is named by: the active storey's.
CString SparrenGeschossTeil()
{
    const CGeschoss* pGeschoss = CTraegerFlaechenDienste::Get().GetAktuellesGeschoss();
    return GeschossTeil(pGeschoss ? pGeschoss->GetName() : CString());
}

// Rafters and cleats in the order of the roof: plane, roof level, division place, length place,
// and where they begin for those outside a division.
std::vector<CHolz*> InDachFolge(UINT nArt)
{
    return InNummernFolge(HoelzerDerArten({nArt}), {KeyTraegerNummer, KeyDachstufe, KeyTeilungsPosition,
                                                    KeyLaengsAnfang, KeyAchsAnfang});
}

// The label numbers of the planes as a pass meets them in plane order.
class CEbenenZaehler
{
public:
    // Whether the member's plane differs from the last member's; the label prefix then follows it.
    bool Wechsel(const CHolz& holz, const CString& strGeschossTeil)
    {
        const int nRoh = holz.GetTraegerNummer();
        if (m_bBegonnen && nRoh == m_nRoh)
            return false;
        m_bBegonnen = true;
        m_nRoh = nRoh;
        m_nLabel = nRoh <= kHoechsteEigeneNummer ? nRoh : m_nLabel + 1;
        m_strPraefix = strGeschossTeil + "/" + NummernText(m_nLabel, 2) + "/";
        return true;
    }
    int GetLabel() const { return m_nLabel; }
    const CString& GetPraefix() const { return m_strPraefix; }

private:
    bool m_bBegonnen = false;
    int m_nRoh = 0;
    int m_nLabel = 0;
    CString m_strPraefix;
};

CString NummerAlsText(int n)
{
    return CString(std::to_string(n).c_str());
}

CString HolzLabel(const CHolz& holz)
{
    return EbenenLabel(TraegerFlaecheVon(holz));
}

// One counter through the members of the kinds in plane order, those of one plane by where they
// begin; with bDachTest only roof members, the others use up no number.
void NummeriereGruppe(std::initializer_list<UINT> arten, const CString& strPraefix, bool bDachTest)
{
    int nZaehler = 0;
    for (CHolz* pHolz : InNummernFolge(HoelzerDerArten(arten), {KeyTraegerNummer, KeyAchsAnfang}))
        if (!bDachTest || pHolz->IstImDach())
        {
            ++nZaehler;
            BenenneHolz(*pHolz, nZaehler, HolzLabel(*pHolz) + strPraefix + NummernText(nZaehler, 3));
        }
}

void NummeriereZangen()
{
    std::vector<CZangenTeilung*> teilungen;
    CTypIter<CZangenTeilung> iter;
    for (CZangenTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
        teilungen.push_back(pTeilung);
    int nZaehler = 0;
    for (const CZangenTeilung* pTeilung : InNummernFolge(teilungen, {KeyTraegerNummer, KeyHoehe}))
    {
        const CString strLabel = EbenenLabel(pTeilung->GetBezugsTraegerFlaeche());
        const CTeilungsListe& positionen = pTeilung->GetPositionen();
        for (POSITION knoten = positionen.GetHeadPosition(); knoten;)
        {
            const CTeilungsPosition* pPosition = positionen.GetNext(knoten);
            for (int i = 1; pPosition && i <= pPosition->GetHolzAnzahl(); ++i)
                if (CHolz* pHolz = pPosition->GetHolzNr(i))
                {
                    ++nZaehler;
                    BenenneHolz(*pHolz, nZaehler, strLabel + "Z" + NummernText(nZaehler, 3));
                }
        }
    }
}

// The trestles by the names their members had and their place; four counters through them all.
void NummeriereStrebenBoecke()
{
    std::vector<CStrebenBock*> boecke;
    CTypIter<CStrebenBock> iter;
    for (CStrebenBock* pBock = iter.GetNext(); pBock; pBock = iter.GetNext())
        boecke.push_back(pBock);
    int nSchwelle = 0, nPfosten = 0, nKopfband = 0, nFussband = 0;
    const auto benenne = [](CHolz* pHolz, int& nZaehler, const char* pszPraefix)
    {
        if (!pHolz)
            return;
        ++nZaehler;
        BenenneHolz(*pHolz, nZaehler, HolzLabel(*pHolz) + pszPraefix + NummernText(nZaehler, 3));
    };
    for (const CStrebenBock* pBock : InNummernFolge(boecke, {KeyBezeichnung, KeyTeilungsPosition}))
    {
        benenne(pBock->GetSchwellenHolz(), nSchwelle, "SR");
        benenne(pBock->GetPfostenHolz(), nPfosten, "PF");
        std::vector<CHolz*> kopf, fuss;
        pBock->GetKopfbandHoelzer(kopf);
        pBock->GetFussbandHoelzer(fuss);
        for (CHolz* pHolz : kopf)
            benenne(pHolz, nKopfband, "KB");
        for (CHolz* pHolz : fuss)
            benenne(pHolz, nFussband, "FB");
    }
}
} // namespace

void CNummern::NummeriereSparren()
{
    const CString strGeschoss = SparrenGeschossTeil();
    CEbenenZaehler ebene;
    int f = 0;
    int g = 0;
    const CBasePosition* pVorige = nullptr;
    CHolz* pErstes = nullptr;
    for (CHolz* pHolz : InDachFolge(IDS_KIND_RAFTER))
    {
        if (ebene.Wechsel(*pHolz, strGeschoss))
        {
            f = 0;
            pVorige = nullptr;
        }
        const CBasePosition* pPosition = pHolz->GetPosition();
        if (pPosition && pPosition == pVorige)
        {
            if (++g == 1)
                pErstes->SetBezeichnung(pErstes->GetBezeichnung() + "/1");
        }
        else
        {
            ++f;
            g = 0;
            pErstes = pHolz;
        }
        pVorige = pPosition;
        const int h = ebene.GetLabel();
        CString strText = (h < 10 ? "0" : "") + NummerAlsText(h * 1000 + f);
        if (g != 0)
            strText += "/" + NummerAlsText(g + 1);
        BenenneHolz(*pHolz, f, ebene.GetPraefix() + strText);
    }
}

void CNummern::NummeriereKnaggen()
{
    const CString strGeschoss = SparrenGeschossTeil();
    CEbenenZaehler ebene;
    int nZaehler = 0;
    for (CHolz* pHolz : InDachFolge(IDS_KIND_CLEAT))
    {
        if (ebene.Wechsel(*pHolz, strGeschoss))
            nZaehler = 0;
        ++nZaehler;
        BenenneHolz(*pHolz, nZaehler, ebene.GetPraefix() + "K" + NummernText(nZaehler, 3));
    }
}

void CNummern::NummeriereKoppelpfetten()
{
    int nZaehler = 0;
    const auto durchgang = [&]
    {
        for (CHolz* pHolz : InNummernFolge(HoelzerDerArten({IDS_KIND_LAP_JOINTED_PURLIN}),
                                           {KeyTraegerNummer, KeyHoehe, KeyAchsAnfang}))
        {
            ++nZaehler;
            BenenneHolz(*pHolz, nZaehler, HolzLabel(*pHolz) + "P" + NummernText(nZaehler, 3));
        }
    };
    if (!SwallowExceptions(durchgang, "Fehler in CNummern::NummeriereKoppelpfetten"))
        m_bKoppelpfettenFehler = TRUE;
}

void CNummern::NummeriereRispenbaender()
{
    std::vector<CRispenband*> baender;
    CTypIter<CRispenband> iter;
    for (CRispenband* pBand = iter.GetNext(); pBand; pBand = iter.GetNext())
        baender.push_back(pBand);
    int nZaehler = 0;
    for (const CRispenband* pBand : InNummernFolge(baender, {KeyTraegerNummer}))
    {
        CBlechMultiPlane* pKoerper = pBand->GetBlechKoerper();
        if (!pKoerper)
            ThrowNullPointer();
        pKoerper->SetBezeichnung(EbenenLabel(pBand->GetTraegerFlaeche()) + "RI" + NummernText(++nZaehler, 3));
    }
}

void CNummern::NummeriereDach()
{
    NummerierePfetten();
    NummeriereSparren();
    NummeriereKnaggen();
    NummeriereRispenbaender();
    NummeriereKoppelpfetten();
    NummeriereZangen();
    NummeriereGruppe({IDS_KIND_CHIMNEY_TRIMMER, IDS_KIND_TRIMMER, IDS_KIND_WINDOW_TRIMMER}, "W", true);
    NummeriereGruppe({IDS_KIND_CHIMNEY_FILLING, IDS_KIND_DOUBLE_TIE_FILLING, IDS_KIND_WINDOW_FILLING}, "F",
                     true);
    NummeriereGruppe({IDS_KIND_HIP_RAFTER}, "G", false);
    NummeriereGruppe({IDS_KIND_EDGE_RAFTER}, "FS", true);
    NummeriereGruppe({IDS_KIND_FREE_TRIMMER}, "FW", true);
    NummeriereGruppe({IDS_KIND_USER}, "FH", true);
    NummeriereStrebenBoecke();
}
