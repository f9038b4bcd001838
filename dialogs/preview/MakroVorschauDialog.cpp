/*
 * Turns a folder of macro files into the objects and names the base dialog pages through, and
 * turns the chosen slot back into a file. Opening the dialog lists the files and loads each one;
 * m_Files, m_Seiten.m_Objekte and m_Seiten.m_Namen then share one index, which is what leads from
 * a slot back to a path. SetOrdner has to be called before the dialog opens, because the list is
 * built during initialisation.
 */
#include "dialogs/preview/MakroVorschauDialog.h"

#include "core/GraphObjArray.h"
#include "core/SwallowExceptions.h"
#include "geometry/ObjKante.h"
#include "model/macros/Makro.h"
#include "platform/base/Path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

CMakroVorschauDialog::CMakroVorschauDialog(UINT nTitleId, CWnd* pParentWnd)
    : CVorschauDialog(nTitleId, pParentWnd)
{
}

void CMakroVorschauDialog::SetOrdner(const CString& ordner, const CString& extension)
{
    m_Ordner = ordner;
    m_Extension = extension;
}

// The search runs in the resolved folder, but the stored paths keep m_Ordner as it was given. A
// folder that cannot be read, or an error on the way, ends the loop without raising and leaves the
// names found so far.
void CMakroVorschauDialog::ListFiles()
{
    m_Files.clear();
    const CString suffix = "." + m_Extension;
    std::vector<CString> names;
    std::error_code error;
    const std::filesystem::path folder(static_cast<LPCTSTR>(AfxResolvePath(m_Ordner)));
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        std::error_code kindError;
        const CString name(it->path().filename().string().c_str());
        // The name must be longer than the suffix, so a file called just ".abc" does not count for
        // the extension "abc".
        if (it->is_regular_file(kindError) && name.GetLength() > suffix.GetLength() &&
            name.Right(suffix.GetLength()).CompareNoCase(suffix) == 0)
            names.push_back(name);
    }
    // The search has no order of its own here: the files come by name.
    std::sort(names.begin(), names.end());
    for (const CString& name : names)
        m_Files.push_back(m_Ordner + name);
}

BOOL CMakroVorschauDialog::OnInitDialog()
{
    ListFiles();
    m_Seiten.m_Objekte.clear();
    m_Seiten.m_Namen.clear();
    // Files, objects and names stay in step: a file that does not load leaves the list.
    std::erase_if(m_Files,
                  [this](const CString& pfad)
                  {
                      const int nSlash = pfad.ReverseFind('\\');
                      if (nSlash < 0)
                          return true;
                      // A damaged file that its loader refuses by raising is left out alike.
                      CRefPointer<CRefObject> pMakro;
                      SwallowExceptions([&] { pMakro = LoadMakro(pfad); });
                      if (!pMakro)
                          return true;
                      CString name = pfad.Mid(nSlash + 1);
                      if (const int nDot = name.Find('.'); nDot >= 0)
                          name = name.Left(nDot);
                      // Both lists grow exactly when the predicate answers false and the path
                      // stays; a push without the other, or before a "return true", would shift
                      // every later index.
                      m_Seiten.m_Objekte.push_back(pMakro);
                      m_Seiten.m_Namen.push_back(name);
                      return false;
                  });
    // Comes last because the base class fills the slots from m_Seiten straight away.
    return CVorschauDialog::OnInitDialog();
}

bool CMakroVorschauDialog::FillSlot(int nSlot)
{
    // The base call empties the area first, so the macro's edges can only be added after it.
    if (!CVorschauDialog::FillSlot(nSlot))
        return false;
    const auto* pMakro = dynamic_cast<const CMakro*>(m_Seiten.GetObjekt(nSlot));
    if (!pMakro)
        return true;
    // A macro draws its preview as it draws itself: the edges of its graphic objects, in their pens.
    CDialogGrafik& area = m_Seiten.GetArea(nSlot);
    CGraphObjArray objekte;
    pMakro->BuildGOArray(nullptr, &objekte);
    // The array's lower bound is m_nBase, which need not be 0. Graphic objects that are not edges
    // are left out of the picture.
    for (int i = objekte.m_nBase; i <= objekte.GetUpperBound(); ++i)
        if (auto* pKante = dynamic_cast<CObjKante*>(objekte.GetAt(i)))
            area.m_Objekte.push_back({pKante, nullptr, pKante->GetStift()});
    CString text;
    DWORD dwFarbe = 0;
    if (pMakro->GetVorschauText(text, dwFarbe))
        area.SetCaption(text, dwFarbe);
    return true;
}

CString CMakroVorschauDialog::GetSelectedPath() const
{
    if (m_nChosenSlot == kNoChoice)
        return CString();
    // Chosen slots count from 1: with offset 6, slot 3 gives index 8, the ninth file.
    const int nIndex = GetOffset() + m_nChosenSlot - 1;
    return nIndex >= 0 && nIndex < static_cast<int>(m_Files.size()) ? m_Files[nIndex] : CString();
}

// Loads the file a second time, so the caller does not share the preview's object. Unlike in
// OnInitDialog, an exception from LoadMakro goes on to the caller.
CRefPointer<CRefObject> CMakroVorschauDialog::LoadSelected()
{
    const CString pfad = GetSelectedPath();
    return pfad.IsEmpty() ? nullptr : LoadMakro(pfad);
}
