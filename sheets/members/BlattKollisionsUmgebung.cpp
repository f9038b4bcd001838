/*
 * Lets the collision check read and extend the drawing of one sheet, fixed at construction and
 * held by reference, so the sheet must outlive this object. The active area is asked for on each
 * call; without a drawing the object list is null and added bodies are ignored.
 */
#include "sheets/members/BlattKollisionsUmgebung.h"

#include "dialogs/general/TextEditor.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/solids/MultiPlane.h"
#include "model/numbering/Nummern.h"
#include "platform/base/MessageBox.h"
#include "sheets/ArbeitsBlatt.h"

const CRefObjectArray<CGraphObj>* CBlattKollisionsUmgebung::GetZeichnungsObjekte()
{
    const CArbeitsBereich* pBereich = m_Blatt.GetAktiverBereich();
    const CArbeitsZeichnung* pZeichnung = pBereich ? pBereich->GetZeichnung() : nullptr;
    return pZeichnung ? &pZeichnung->GetGOListe() : nullptr;
}

void CBlattKollisionsUmgebung::AddGO(CMultiPlane* pKoerper)
{
    if (CArbeitsBereich* pBereich = m_Blatt.GetAktiverBereich(); pBereich && pBereich->GetZeichnung())
        pBereich->GetZeichnung()->AddGO(pBereich, pKoerper);
}

void CBlattKollisionsUmgebung::OnUpdate(int nHinweis)
{
    m_Blatt.OnUpdate(nullptr, nHinweis, nullptr);
}

void CBlattKollisionsUmgebung::KennzeichneKollisionskoerper(CMultiPlane& koerper)
{
    koerper.SetStift(CGraphObjDaten::kEigeneFarbe);
    // The low byte is the red part in the Windows colour order 0x00BBGGRR.
    koerper.GetGraphObjDaten()->m_Farbe = 0x0000FF;
    koerper.GetGraphObjDaten()->m_Extra = 3;
}

void CBlattKollisionsUmgebung::ZeigeBericht(LPCTSTR lpszDatei)
{
    OeffneImTextEditor(GetTextEditor(), lpszDatei);
}

void CBlattKollisionsUmgebung::ZeigeFehler(const CString& text)
{
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

void CBlattKollisionsUmgebung::NummeriereHoelzer()
{
    // Creating the object is all that is needed here; no further call is made on it.
    CNummern lauf(CNummern::kAlle);
}
