/*
 * Offers window and door macro files for choosing and returns the chosen one with its own type.
 * Both dialogs tell the base their folder and extension and supply LoadMakro for it; the window
 * dialog also filters the list by kind.
 */
#include "dialogs/openings/FensterMakroWahl.h"

#include "dialogs/general/DialogFrame.h"
#include "model/openings/FensterMakro.h"
#include "sprache/common/ids/OpeningIds.h"

#include <algorithm>

namespace
{
// The folder kinds of the folder settings for window and door macros.
constexpr int kFensterMakroOrdner = 4;
constexpr int kTuerMakroOrdner = 5;

// Shared by both choosers; an object of another class than T comes back as null.
template <class T> CRefPointer<T> Gewaehlt(CMakroVorschauDialog& dialog)
{
    const CRefPointer<CRefObject> pGewaehlt = dialog.LoadSelected();
    return CRefPointer<T>(dynamic_cast<T*>(static_cast<CRefObject*>(pGewaehlt)));
}
} // namespace

CFensterMakroVorschauDialog::CFensterMakroVorschauDialog(int nWandFenster, CWnd* pParentWnd)
    : CMakroVorschauDialog(nWandFenster ? IDS_FENSTERMAKRO_LADEN : IDS_DACHFENSTERMAKRO_LADEN, pParentWnd),
      m_nWandFenster(nWandFenster)
{
    SetOrdner(CDialogFrame::Get().GetPfad(kFensterMakroOrdner, TRUE), "taf");
}

void CFensterMakroVorschauDialog::ListFiles()
{
    CMakroVorschauDialog::ListFiles();
    // The kind is known only from the file's content, so each file is loaded once here.
    std::erase_if(m_Files,
                  [this](const CString& pfad)
                  {
                      const CRefPointer<CFensterMakro> pMakro = LadeFensterMakro(pfad);
                      // The comparison is exact, so m_nWandFenster must be 0 or 1: with 1, a macro
                      // answering 0 is dropped. A null macro makes the test false and keeps the
                      // file.
                      return pMakro && pMakro->GetWandFenster() != m_nWandFenster;
                  });
}

CRefPointer<CRefObject> CFensterMakroVorschauDialog::LoadMakro(const CString& pfad)
{
    return CRefPointer<CRefObject>(LadeFensterMakro(pfad));
}

CRefPointer<CFensterMakro> CFensterMakroVorschauDialog::GetFensterMakro()
{
    return Gewaehlt<CFensterMakro>(*this);
}

CTuerMakroVorschauDialog::CTuerMakroVorschauDialog(CWnd* pParentWnd)
    : CMakroVorschauDialog(IDS_TUERMAKRO_LADEN, pParentWnd)
{
    SetOrdner(CDialogFrame::Get().GetPfad(kTuerMakroOrdner, TRUE), "tat");
}

CRefPointer<CRefObject> CTuerMakroVorschauDialog::LoadMakro(const CString& pfad)
{
    return CRefPointer<CRefObject>(LadeTuerMakro(pfad));
}

CRefPointer<CTuerMakro> CTuerMakroVorschauDialog::GetTuerMakro()
{
    return Gewaehlt<CTuerMakro>(*this);
}
