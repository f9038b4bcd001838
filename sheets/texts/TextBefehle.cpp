#include "sheets/texts/TextBefehle.h"

#include "core/GraphObjDaten.h"
#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "dialogs/general/MessageBoxes.h"
#include "graphics/objects/GOWinkel.h"
#include "model/annotations/DBText.h"
#include "model/annotations/GOMass.h"
#include "platform/base/MessageBox.h"
#include "sheets/ArbeitsBlatt.h"

#include <vector>

namespace
{
constexpr UINT IDS_ZURUECKSETZEN_TITEL = 9004;
constexpr UINT IDS_FRAGE_TEXTE = 9090;
constexpr UINT IDS_FRAGE_WINKEL = 9091;
constexpr UINT IDS_FRAGE_MASSE = 9092;
constexpr UINT IDS_FRAGE_ALLES = 9093;

// The stored objects of the class (and the classes derived from it) that a visible area of the
// sheet shows and that pass the test.
template <class Test>
std::vector<CRefPointer<CDataBaseObject>> Gezeigte(CArbeitsBlatt& blatt, const CRuntimeClass* pKlasse,
                                                   Test test)
{
    std::vector<CRefPointer<CDataBaseObject>> gefunden;
    if (!GetDataBase())
        return gefunden;
    CSimpleIter iter(pKlasse, FALSE, CQueryExpressionPTR());
    for (CRefObject* p = iter.GetNext(); p; p = iter.GetNext())
    {
        auto* pObjekt = dynamic_cast<CGraphObj*>(p);
        if (!pObjekt || !test(*pObjekt))
            continue;
        for (int k = 0; k < blatt.GetBereichAnzahl(); ++k)
        {
            const CArbeitsBereich* pBereich = blatt.GetBereich(k);
            if (CArbeitsBlatt::IsSichtbar(*pBereich) && pBereich->IstFuer(*pObjekt))
            {
                gefunden.emplace_back(static_cast<CDataBaseObject*>(p));
                break;
            }
        }
    }
    return gefunden;
}

void Entferne(const std::vector<CRefPointer<CDataBaseObject>>& objekte)
{
    for (const CRefPointer<CDataBaseObject>& pObjekt : objekte)
        pObjekt->RemoveFromDataBase();
}
} // namespace

BEGIN_MESSAGE_MAP(CBlattTextBefehle, CCmdTarget)
ON_COMMAND_EX(ID_TEXT_LOESCHEN, &CBlattTextBefehle::OnTextEigenschaft)
ON_COMMAND_EX(ID_TEXT_POSITIONIEREN, &CBlattTextBefehle::OnTextEigenschaft)
ON_COMMAND_EX(ID_ZURUECKSETZEN_ALLES, &CBlattTextBefehle::OnZuruecksetzen)
ON_COMMAND_EX(ID_TEXT_ZURUECKSETZEN, &CBlattTextBefehle::OnZuruecksetzen)
ON_COMMAND_EX(ID_ZURUECKSETZEN_WINKEL, &CBlattTextBefehle::OnZuruecksetzen)
ON_COMMAND_EX(ID_MASSE_LOESCHEN, &CBlattTextBefehle::OnZuruecksetzen)
END_MESSAGE_MAP()

BOOL CBlattTextBefehle::OnTextEigenschaft(UINT nId)
{
    auto* pText = dynamic_cast<CDBText*>(m_Blatt.GetHover());
    if (!pText)
        return TRUE;
    if (nId == ID_TEXT_LOESCHEN)
    {
        pText->ToggleStatusBit(CGraphObjDaten::GO_GESPERRT);
        m_Blatt.SetHover(nullptr, TRUE);
        if (m_Blatt.GetSafeHwnd())
            m_Blatt.OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }
    else
        m_Blatt.SetTextPlatzieren(TRUE);
    return TRUE;
}

BOOL CBlattTextBefehle::OnZuruecksetzen(UINT nId)
{
    const UINT nFrage = nId == ID_TEXT_ZURUECKSETZEN     ? IDS_FRAGE_TEXTE
                        : nId == ID_ZURUECKSETZEN_WINKEL ? IDS_FRAGE_WINKEL
                        : nId == ID_ZURUECKSETZEN_ALLES  ? IDS_FRAGE_ALLES
                                                         : IDS_FRAGE_MASSE;
    if (TamrolMessageBoxIds(nFrage, IDS_ZURUECKSETZEN_TITEL, MB_OKCANCEL | MB_ICONWARNING, 0) != IDOK)
        return TRUE;
    SetzeZurueck(m_Blatt, nId);
    return TRUE;
}

void CBlattTextBefehle::SetzeZurueck(CArbeitsBlatt& blatt, UINT nId)
{
    const bool bAlles = nId == ID_ZURUECKSETZEN_ALLES;
    const auto alle = [](const CGraphObj&) { return true; };
    if (bAlles || nId == ID_TEXT_ZURUECKSETZEN)
        Entferne(Gezeigte(blatt, RUNTIME_CLASS(CDBText), alle));
    if (bAlles || nId == ID_ZURUECKSETZEN_WINKEL)
        Entferne(Gezeigte(blatt, RUNTIME_CLASS(CGOWinkel), alle));
    // The user's dimensions; the whole reset takes the automatic ones too.
    if (bAlles || nId == ID_MASSE_LOESCHEN)
        Entferne(Gezeigte(blatt, RUNTIME_CLASS(CGOMass),
                          [&](const CGraphObj& mass)
                          { return bAlles || !static_cast<const CGOMass&>(mass).IstGeneriert(); }));
    blatt.OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}
