// The member pass: each collected member, body piece by body piece, turned into its machine
// records and handed to the writer.
#include "cnc/transfer/MaschinenUebergabe.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "geometry/Matrix.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/computation/Teilung.h"
#include "model/members/Holz.h"
#include "model/positions/FlugSparren.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/Pfosten.h"
#include "model/roof/profile/ObjektBox.h"
#include "model/roofmembers/GratSparren.h"
#include "model/services/FortschrittsAnzeige.h"
#include "model/settings/AllgemeineEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "platform/base/Exceptions.h"
#include "sprache/common/ids/CncIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <exception>
#include <initializer_list>

namespace
{
// The automatic notches switched off while a hip rafter is recomputed for the transfer, so that the
// recomputation leaves them to the transfer's own notch analysis; put back however it ends.
class CKervenAusschalten
{
public:
    // Without a settings object, the constructor and destructor both leave everything untouched.
    CKervenAusschalten() : m_pEinstellungen(GetEinstellungen<CAllgemeineEinstellungen>())
    {
        if (m_pEinstellungen)
        {
            // The old value must be read before the next line overwrites it, as the destructor has
            // no other source for it.
            m_nVorher = m_pEinstellungen->m_KERVEN;
            m_pEinstellungen->m_KERVEN = 0;
        }
    }
    // Runs at the end of the enclosing block, and also when the recomputation throws, so the
    // switch is back before the pass handles the exception.
    ~CKervenAusschalten()
    {
        if (m_pEinstellungen)
            m_pEinstellungen->m_KERVEN = m_nVorher;
    }
    // A copy would write the old value back a second time, possibly over a change made in between.
    CKervenAusschalten(const CKervenAusschalten&) = delete;
    CKervenAusschalten& operator=(const CKervenAusschalten&) = delete;

private:
    CAllgemeineEinstellungen* m_pEinstellungen;
    // Written back only when the constructor has filled it: both test the same pointer, which is
    // not changed in between.
    int m_nVorher = 0;
};

// The language text with its "%s" places filled by the values in order: the values are never read
// as a format, whatever they hold.
CString TextMitWerten(UINT nText, std::initializer_list<CString> werte)
{
    // With the pattern "%s: %s" and the values "A%s" and "B" the result is "A%s: B", since the
    // scan runs over the pattern and never over text already filled in. Places beyond the last
    // value stay as "%s", and surplus values are dropped.
    const CString muster = LoadLanguageString(nText);
    CString text;
    auto wert = werte.begin();
    for (int i = 0; i < muster.GetLength(); ++i)
        if (muster[i] == '%' && i + 1 < muster.GetLength() && muster[i + 1] == 's' && wert != werte.end())
        {
            text += *wert++;
            // Steps over the "s"; the loop's own increment then passes the place.
            ++i;
        }
        else
            text += muster[i];
    return text;
}

// What an exception that ended the pass says.
CString AusnahmeText()
{
    // Rethrows the exception being handled to sort it by type, so this may be called only from
    // inside a catch block; with no exception active, the throw would end the program.
    try
    {
        throw;
    }
    catch (CException* e)
    {
        TCHAR szText[512] = {};
        // The text is copied into a CString before Delete, because the exception object is gone
        // afterwards. The caller must not touch or delete that exception again.
        CString text = e->GetErrorMessage(szText, sizeof szText)
                           ? CString(szText)
                           : LoadLanguageString(IDS_DURCHLAUF_OHNE_GRUND);
        e->Delete();
        return text;
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    catch (...)
    {
        return LoadLanguageString(IDS_DURCHLAUF_OHNE_GRUND);
    }
}

// The member frame's extents of the piece, width and height exchanged for a member in a wall
// (CHolz::GetMaschinenAbmessungen).
void MaschinenAbmessungen(const CHolz& holz, const CHolzMultiPlane& stueck, double& dLaenge, double& dBreite,
                          double& dHoehe)
{
    // Measures this one piece, not the whole member, so the pieces of a divided member can differ
    // in length.
    holz.GetAbmessungen(CHolz::kNurKoerper, dLaenge, dBreite, dHoehe, &stueck);
    if (holz.IstInWand())
        std::swap(dBreite, dHoehe);
}

// Whether the member was placed by a log-plank division.
BOOL IstBlockbohle(const CHolz& holz)
{
    // A member without a division counts as no log plank.
    const CTeilung* pTeilung = holz.GetTeilung();
    return pTeilung && pTeilung->IsBlockbohlenTeilung();
}

// The length, width and height limits of the machine, bounds included.
struct SMaschinenGrenzen
{
    double dMinBreite = 0.0;
    double dMaxBreite = 10.0;
    double dMinHoehe = 0.0;
    double dMaxHoehe = 10.0;
};

// Families other than kFamilieP10 keep the defaults, so a width or height from 0 to 10 passes for
// them. For kFamilieP10 the settings object is built anew on every call.
SMaschinenGrenzen GrenzenDerMaschine(int nFamilie)
{
    SMaschinenGrenzen grenzen;
    if (nFamilie == kFamilieP10)
    {
        const P10Einstellung einstellung;
        grenzen.dMinBreite = einstellung.m_dMinBreite;
        grenzen.dMaxBreite = einstellung.m_dMaxBreite;
        grenzen.dMinHoehe = einstellung.m_dMinHoehe;
        grenzen.dMaxHoehe = einstellung.m_dMaxHoehe;
    }
    return grenzen;
}
} // namespace

// With TRUE the member gives up its list altogether, as at the end of a member. With FALSE the
// list stays and just loses its records, so that the next piece of the same member can fill it
// again.
void CMaschinenUebergabe::LeereMaschinenListe(BOOL bLoeschen)
{
    if (!m_pAktuellesHolz)
        return;
    if (bLoeschen)
        m_pAktuellesHolz->LoescheMaschinenListe();
    else if (CMaschinenSaetze* pListe = m_pAktuellesHolz->GetMaschinenListe())
        pListe->clear();
}

// Measures the piece itself from its hull instead of using m_dLaenge, m_dBreite and m_dHoehe, so
// the exchanges of width and height in StueckeDurchlaufen do not affect the result.
BOOL CMaschinenUebergabe::PruefeAbmessungen()
{
    if (!m_pAktuellesHolz || !m_pAktuellerKoerper)
        return FALSE;
    const SMaschinenGrenzen grenzen = GrenzenDerMaschine(m_nFamilie);
    CPunkt x;
    CPunkt y;
    CPunkt z;
    m_pAktuellesHolz->GetRichtungen(x, y, z);
    CPunkt pMin;
    CPunkt pMax;
    m_pAktuellesHolz->HuellKoerper(*m_pAktuellerKoerper, pMin, pMax);
    // The hull's diagonal projected onto the member's three directions gives the extents; the
    // absolute value makes them independent of which way a direction points.
    const CPunkt d = pMax - pMin;
    const double dLaenge = std::fabs(d.Skalarprodukt(x));
    const double dBreite = std::fabs(d.Skalarprodukt(y));
    const double dHoehe = std::fabs(d.Skalarprodukt(z));
    // The first reason found is the one reported: a piece both too short and too wide is noted as
    // too short. A length equal to m_dKleinsteHolzlaenge is already too short, whereas a width or
    // height equal to its limit passes.
    UINT nGrund = 0;
    if (!(dLaenge > m_dKleinsteHolzlaenge))
        nGrund = IDS_HOLZ_ZU_KURZ;
    else if (dBreite < grenzen.dMinBreite || dBreite > grenzen.dMaxBreite)
        nGrund = IDS_HOLZ_BREITE_AUSSERHALB;
    else if (dHoehe < grenzen.dMinHoehe || dHoehe > grenzen.dMaxHoehe)
        nGrund = IDS_HOLZ_HOEHE_AUSSERHALB;
    if (nGrund == 0)
        return TRUE;
    // FALSE leaves the flag for showing the error file as it is, but the line still counts as an
    // error, so SchreibeFehlerAbschluss will not write "no errors".
    SchreibeFehler(TextMitWerten(nGrund, {m_pAktuellesHolz->GetBezeichnung()}), FALSE);
    return FALSE;
}

// Builds the frame that moves the piece's lowest corner to the origin. With a minimum of (2, 0,
// -0.1) the shift is (-2, 0, 0.1). If a tenon at the start reaches back to x = 1.9, the shift in x
// becomes -1.9 and the start face lies at 0.1; y and z keep the body's own minimum.
void CMaschinenUebergabe::BerechneHolztransformation()
{
    if (!m_pAktuellesHolz || !m_pAktuellerKoerper)
        return;
    CMatrix rahmen;
    m_pAktuellesHolz->GetMatrix(rahmen);
    CPunkt pMin;
    CPunkt pMax;
    m_pAktuellesHolz->HuellKoerper(*m_pAktuellerKoerper, pMin, pMax);
    // Turns without shifting, since the shift is what is being worked out here.
    const CAffineAbbildung drehung(rahmen, nullptr);
    CPunkt minimum = drehung.GetBild(pMin);
    // A tenon or dovetail beyond the start face counts into the machine's length origin.
    if (CHolzMultiPlane* pKopf = m_pAktuellesHolz->GetKopfKoerper(FALSE))
    {
        // The head body belongs to the member, not to the piece: a piece without the start face
        // must keep its own minimum, or its origin would move to a tenon it does not carry.
        bool bHatAnfang = false;
        for (int i = 1; i <= m_pAktuellerKoerper->GetAnzahlFlaechen() && !bHatAnfang; ++i)
            bHatAnfang = m_pAktuellerKoerper->GetFlaeche(i)->GetFlaechenArt() == CHolzFlaeche::kAnfangsKopf;
        CPunkt kopfMin;
        CPunkt kopfMax;
        if (bHatAnfang && CObjektBox(pKopf, &rahmen).GetMinMax(kopfMin, kopfMax) && kopfMin.x < minimum.x)
            minimum.x = kopfMin.x;
    }
    const CPunkt verschiebung = -minimum;
    m_pHolzRahmen = new CAffineAbbildung(rahmen, &verschiebung);
}

// Chooses the notch analysis by the member's kind; kinds not listed get none here.
void CMaschinenUebergabe::AnalysiereNachHolzart(CESchnittListe& gruppen)
{
    CHolz* pHolz = m_pAktuellesHolz;
    if (!pHolz)
        return;
    // Hip rafters, and verge rafters that leave the rafters' heads as they are: valley boards notch
    // like any member, the others against the rafters' reference edge.
    const auto gratSparrenAnalyse = [&]
    {
        if (pHolz->IstKehlBohle())
            KervenAnalyse(gruppen);
        else
            SparrenKervenAnalyse(gruppen);
    };
    switch (pHolz->GetBezeichnungsId())
    {
    case IDS_KIND_WINDOW_FILLING:
    case IDS_KIND_CHIMNEY_FILLING:
        KervenAnalyse(gruppen);
        break;
    // An edge rafter whose pattern is no CFlugSparren, or whose m_RechtwinkligerKopf is set, gets
    // no notch analysis.
    case IDS_KIND_EDGE_RAFTER:
        if (const auto* pFlug = dynamic_cast<const CFlugSparren*>(pHolz->GetMuster());
            pFlug && pFlug->m_RechtwinkligerKopf.m_Value == 0)
            gratSparrenAnalyse();
        break;
    case IDS_KIND_HIP_RAFTER:
        gratSparrenAnalyse();
        break;
    case IDS_KIND_RAFTER:
        SparrenKervenAnalyse(gruppen);
        SparrenAnalyse();
        break;
    case IDS_KIND_LOG:
        BlockbohlenVerbindungen();
        break;
    case IDS_KIND_PURLIN:
        PfettenMarkierungen();
        break;
    default:
        break;
    }
}

// Returns FALSE when an exception ended the pass, with the cause in m_strDurchlaufFehler; a piece
// refused for its dimensions does not make it fail.
BOOL CMaschinenUebergabe::HoelzerDurchlaufen()
{
    m_strDurchlaufFehler.Empty();
    if (!m_bMarkierungMitText || m_ZweiteHoelzer.GetSize() > 0)
        HolzlaufBeginnen();
    CSchrittAnzeige anzeige(IDS_HOELZER_UEBERGEBEN, m_Hoelzer.GetSize());
    const CString strFortschritt = LoadLanguageString(IDS_HOELZER_UEBERGEBEN);
    BOOL bDurchgelaufen = TRUE;
    try
    {
        for (int h = m_Hoelzer.m_nBase; h <= m_Hoelzer.GetUpperBound(); ++h)
        {
            anzeige.Schritt();
            CHolz* pHolz = m_Hoelzer.GetAt(h);
            // Set before anything can throw for this member, so that the handler below names the
            // right one.
            m_pAktuellesHolz = pHolz;
            if (!pHolz)
                continue;
            // The position in the collected list; empty entries are skipped but still use up a
            // number.
            m_nHolzNummer = h;
            const bool bGratSparren = dynamic_cast<const CGratSparren*>(pHolz->GetMuster()) != nullptr;
            if (bGratSparren)
            {
                // Lives for this block alone: the user's setting is back before the pieces are
                // converted and before the second recomputation below.
                const CKervenAusschalten ohneKerven;
                pHolz->Aktualisieren(TRUE);
            }
            CFortschrittsAnzeige::Get().SetText(strFortschritt + " " + pHolz->GetBezeichnung());
            if (pHolz->GetKoerper())
                StueckeDurchlaufen(*pHolz);
            // The project keeps its hip rafter as the user's settings build it.
            if (bGratSparren)
                pHolz->Aktualisieren(TRUE);
            if (!m_bNummerierungslauf)
                LeereMaschinenListe(TRUE);
        }
    }
    catch (...)
    {
        // Stops the exception here: it becomes a text for the caller and a line in the error file.
        const CString strUrsache = AusnahmeText();
        const CString strName = m_pAktuellesHolz ? m_pAktuellesHolz->GetBezeichnung() : CString();
        m_strDurchlaufFehler = TextMitWerten(IDS_DURCHLAUF_FEHLER, {strName, strUrsache});
        // Forces the member's heading once more, even if an earlier message of this piece has
        // already used it up.
        m_bHolzKopfMelden = 1;
        SchreibeFehler(m_strDurchlaufFehler, TRUE);
        bDurchgelaufen = FALSE;
    }
    // Needed on both ways out: after an exception the resets at the end of StueckeDurchlaufen were
    // not reached, and its array of pieces no longer exists. The member is cleared last, after the
    // handler has used its name.
    m_pAktuellerKoerper = nullptr;
    m_pArbeitsKoerper = nullptr;
    m_pHolzRahmen = nullptr;
    m_pAktuellesHolz = nullptr;
    // After a failure the driver frees what is left.
    if (bDurchgelaufen && !m_bNummerierungslauf)
        m_Hoelzer.RemoveAll();
    // After a numbering run the collected members and their records are still there, as this pass
    // clears them only in the other case.
    return bDurchgelaufen;
}

void CMaschinenUebergabe::StueckeDurchlaufen(CHolz& holz)
{
    CRefObjectArray<CHolzMultiPlane> stuecke(1);
    holz.GetKoerperGeometrie(stuecke);
    const UINT nArt = holz.GetBezeichnungsId();
    m_nKoerperAnzahl = stuecke.GetSize();
    // The array starts at 1. The index is a member variable, so the steps called below can tell
    // which of the m_nKoerperAnzahl pieces is being converted.
    for (m_nKoerperIndex = 1; m_nKoerperIndex <= stuecke.GetSize(); ++m_nKoerperIndex)
    {
        if (!holz.GetMaschinenListe())
            continue;
        m_pArbeitsKoerper = stuecke.GetAt(m_nKoerperIndex);
        m_pAktuellerKoerper = m_pArbeitsKoerper;
        // Set before the dimension check, so that a message from that check already stands under
        // the member's heading.
        m_bHolzKopfMelden = 1;
        MaschinenAbmessungen(holz, *m_pAktuellerKoerper, m_dLaenge, m_dBreite, m_dHoehe);
        // For a log plank the pattern's width value takes the place of the measured one.
        if (IstBlockbohle(holz))
            if (const CHolzMuster* pMuster = holz.GetMuster())
                m_dBreite = pMuster->GetBreitenWert().m_Value;
        // Skips this piece only; the member's other pieces are still converted.
        if (!PruefeAbmessungen())
            continue;
        // For most wall members this undoes the exchange in MaschinenAbmessungen: a piece of 0.12
        // by 0.24 becomes 0.24 by 0.12 there and 0.12 by 0.24 again here. A post outside a wall is
        // exchanged just once, here. Logs in a wall, and members of the user kind there that are
        // no posts, keep the first exchange.
        if (nArt != IDS_KIND_LOG &&
            ((nArt != IDS_KIND_USER && holz.IstInWand()) || dynamic_cast<const CPfosten*>(holz.GetMuster())))
            std::swap(m_dBreite, m_dHoehe);
        NeuerHolzDatensatz();
        // Done anew for every piece that passed the check, because the origin depends on that
        // piece's own lowest corner.
        BerechneHolztransformation();
        UebertrageBearbeitungen();
        ErzeugeKopfschnitte();
        // The markings of members that take part in the notches (the pattern's notch value).
        if (holz.IstKervenTraeger())
        {
            if (m_nSparrenPfettenMarkierung > 0 || m_bMarkierungMitText)
                SparrenPfettenMarkierungen();
            if (m_nHausgrundMarkierung > 0 && m_pHausGrundMarker)
                HausGrundMarkierungen();
            GratsparrenMarkierungen();
        }
        AnalysiereHolz();
        ErzeugeBohrungen();
        UeberstandHobeln();
        HolzAbschliessen();
        // Empties the records after HolzAbschliessen, so that they do not turn up again with the
        // next piece; a numbering run keeps them.
        if (!m_bNummerierungslauf)
            LeereMaschinenListe(FALSE);
    }
    m_pAktuellerKoerper = nullptr;
    m_pArbeitsKoerper = nullptr;
}
