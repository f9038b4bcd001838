/*
 * Copies faces for inspection while booleans run, gated by two file-wide switches. Copies from
 * body booleans go into the project store one by one, whereas those of planar booleans are
 * gathered in records under a single stored object. NeuerVersuch has to run before Eingaben and
 * Ergebnisse, because these write to the newest record and do nothing without one. The copying
 * runs inside SwallowExceptions, so a failed copy costs a recording and not the operation.
 */
#include "geometry/bodybooleans/DebugKopien.h"

#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/areas/TFlaeche.h"
#include "geometry/bodybooleans/InfoKante.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CDebugMathMain, CDataBaseObject, 1)

namespace
{
bool g_bKoerperschnitt = false;
bool g_bFlaechenschnitt = false;

// Tags the copy with the value; a tag that came with the source goes.
CRefPointer<CFlaeche> Markiert(const CRefPointer<CFlaeche>& kopie, int nWert)
{
    kopie->RemoveInfo(CInfoBase::ClassNameOf(typeid(CMatheInfo)));
    const CMatheInfo info(nWert);
    kopie->AddInfo(&info);
    return kopie;
}

// A copy of the face made of face-info edges on a set of its own; null when it cannot be copied.
CRefPointer<CFlaeche> KopieVon(const CFlaeche& flaeche, int nWert)
{
    const CRefPointer<CFlaeche> kopie(new CTFlaeche<CInfoKante>);
    return kopie->Kopiere(flaeche) ? Markiert(kopie, nWert) : CRefPointer<CFlaeche>();
}

// Adds to the newest record, when the switch is on and there is one. Recording must never disturb
// the operation recorded, so its failures are swallowed.
template <class F> void ImNeuestenVersuch(F fuegeHinzu)
{
    if (!g_bFlaechenschnitt)
        return;
    SwallowExceptions(
        [&]
        {
            // The record object is looked up on each call and not remembered, since
            // EntferneAufzeichnungen may have taken it out of the store in between; the data is
            // then dropped.
            const CDebugMathMain* pMain = CDebugMathMain::Finde();
            if (pMain != nullptr && !pMain->GetVersuche().empty())
                fuegeHinzu(*pMain->GetVersuche().back());
        });
}
} // namespace

void CDebugFlaechenSchnitt::Serialize(CArchive& ar)
{
    // The same two calls serve storing and loading, so their order is the stored layout.
    eingaben.Serialize(ar);
    ergebnisse.Serialize(ar);
}

// Gives the first object the iteration yields. NeuerVersuch makes a new one only when this answers
// null, which is what keeps the store to one.
CDebugMathMain* CDebugMathMain::Finde()
{
    CTypIter<CDebugMathMain> iter(TRUE);
    return static_cast<CDebugMathMain*>(iter.GetNext());
}

void CDebugMathMain::EntferneAufzeichnungen()
{
    if (CDebugMathMain* pMain = Finde())
        pMain->RemoveFromDataBase();
    // Collected first: leaving the store while the iteration runs would disturb it.
    std::vector<CRefPointer<CFlaeche>> kopien;
    CTypIter<CTFlaeche<CInfoKante>> iter(TRUE);
    // Edge kind alone does not make a face a recording; only those that also carry a CMatheInfo
    // are collected.
    while (CFlaeche* pFlaeche = iter.GetNext())
        if (pFlaeche->GetInfo(CInfoBase::ClassNameOf(typeid(CMatheInfo))))
            kopien.emplace_back(pFlaeche);
    // The counted references in kopien keep each face alive through its own removal.
    for (const CRefPointer<CFlaeche>& pKopie : kopien)
        pKopie->RemoveFromDataBase();
}

void CDebugMathMain::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    constexpr WORD wVersion = 1;
    if (ar.IsStoring())
    {
        // The version goes first so that loading can refuse a foreign layout before it interprets
        // anything else.
        ar << wVersion << static_cast<DWORD>(m_versuche.size());
        for (const auto& pVersuch : m_versuche)
            pVersuch->Serialize(ar);
        return;
    }
    WORD wGelesen = 0;
    ar >> wGelesen;
    if (wGelesen != wVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    DWORD dwAnzahl = 0;
    ar >> dwAnzahl;
    // Emptied only once version and count have been read, so a wrong version leaves the present
    // records as they were. Each record joins the list after it has been read in full.
    m_versuche.clear();
    for (DWORD i = 0; i < dwAnzahl; ++i)
    {
        auto pVersuch = std::make_unique<CDebugFlaechenSchnitt>();
        pVersuch->Serialize(ar);
        m_versuche.push_back(std::move(pVersuch));
    }
}

bool DebugKoerperschnitt::IsAn()
{
    return g_bKoerperschnitt;
}

void DebugKoerperschnitt::Setze(bool bAn)
{
    g_bKoerperschnitt = bAn;
}

void DebugKoerperschnitt::Kopiere(const CFlaeche& flaeche, int nWert)
{
    if (!g_bKoerperschnitt)
        return;
    // Recording must never disturb the operation recorded.
    SwallowExceptions(
        [&]
        {
            if (const CRefPointer<CFlaeche> kopie = KopieVon(flaeche, nWert); kopie != nullptr)
                kopie->AddToDataBase(FALSE);
        });
}

bool DebugFlaechenschnitt::IsAn()
{
    return g_bFlaechenschnitt;
}

void DebugFlaechenschnitt::Setze(bool bAn)
{
    g_bFlaechenschnitt = bAn;
}

void DebugFlaechenschnitt::NeuerVersuch()
{
    if (!g_bFlaechenschnitt)
        return;
    // Recording must never disturb the operation recorded.
    SwallowExceptions(
        []
        {
            CDebugMathMain* pMain = CDebugMathMain::Finde();
            if (pMain == nullptr)
            {
                const CRefPointer<CDebugMathMain> neu(new CDebugMathMain);
                neu->AddToDataBase(FALSE);
                pMain = neu;
            }
            pMain->m_versuche.push_back(std::make_unique<CDebugFlaechenSchnitt>());
        });
}

void DebugFlaechenschnitt::Eingaben(const CRefObjectArray<CFlaeche>& flaechen)
{
    ImNeuestenVersuch(
        [&](CDebugFlaechenSchnitt& versuch)
        {
            // Copies are appended, so two calls for the two operands of one attempt fill the same
            // array in call order. Null entries and faces that cannot be copied are left out, so
            // positions may differ from those in the input.
            for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
                if (const CFlaeche* pFlaeche = flaechen.GetAt(i))
                    if (const CRefPointer<CFlaeche> kopie = KopieVon(*pFlaeche, CMatheInfo::FlaechenEingabe);
                        kopie != nullptr)
                        versuch.eingaben.Add(kopie);
        });
}

void DebugFlaechenschnitt::Ergebnisse(const KantenFlaechenArray& ergebnis)
{
    ImNeuestenVersuch(
        [&](CDebugFlaechenSchnitt& versuch)
        {
            for (int i = 0; i < ergebnis.GetSize(); ++i)
            {
                const CRefPointer<CFlaeche> kopie(new CTFlaeche<CInfoKante>);
                // Results are edge faces, so SetAusFlaeche builds the copy here instead of
                // KopieVon. One that yields no face is skipped, and the record may then hold fewer
                // results than the attempt gave.
                if (kopie->SetAusFlaeche(*ergebnis.GetAt(i), 0))
                    versuch.ergebnisse.Add(Markiert(kopie, CMatheInfo::FlaechenErgebnis));
            }
        });
}
