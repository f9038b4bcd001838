/*
 * Runs the open and save dialogs on top of the OPENFILENAME structure m_ofn that programs fill in
 * and read back. DoModal turns m_ofn and the extra settings into a request, lets a chooser answer
 * it, writes the answer back with StoreAnswer and repeats until the name is accepted or the user
 * cancels. The chooser is the function given to SetChooser or else the toolkit's own dialog, which
 * can carry a row of type buttons and a check box. That row finds its request and dialog through
 * the single ChooserZeile slot, which is filled just before the dialog runs and emptied right
 * after. The name getters read m_ofn, so they follow the last stored answer.
 */
#include "platform/ui/FileDialog.h"

#include "platform/base/MessageBox.h"
#include "platform/base/Path.h"
#include "platform/res/ImageResource.h"
#include "platform/res/Resource.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/ToolkitNative.h"
#include "platform/ui/WxBridge.h"

#include <wx/bitmap.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <sys/stat.h>

#include <cctype>
#include <cstring>

IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

namespace
{
// The static lives in a function, so it exists by its first use even if that comes from another
// static's constructor. While it is empty, DoModal uses the toolkit's chooser.
CFileDialog::Chooser& ChooserOverride()
{
    static CFileDialog::Chooser chooser;
    return chooser;
}

CString ToProgramPath(CString path)
{
    // After this a path has one kind of separator, which is why StoreAnswer looks for backslashes
    // alone.
    path.Replace('/', '\\');
    return path;
}

bool FileExists(const CString& programPath)
{
    struct stat info
    {
    };
    // Only a regular file counts: a folder of that name answers false. The program path is first
    // resolved to one the system's stat understands.
    return stat(AfxResolvePath(programPath), &info) == 0 && S_ISREG(info.st_mode);
}

// The framework's "%1" in a text.
CString WithName(UINT nID, LPCTSTR lpszFallback, const CString& name)
{
    CString text = AfxLoadFrameworkString(nID, lpszFallback);
    text.Replace("%1", name);
    return text;
}

// The pattern as the toolkit's open chooser matches it, letter case ignored as the programs read
// file names by their extension: "*.hlz" lists "halle.HLZ" too.
CString CaseBlindPattern(const CString& pattern)
{
    // Each letter becomes a set of its two cases, so "*.hlz" turns into "*.[hH][lL][zZ]".
    // Characters whose two cases are equal, such as the star, the dot, digits and the semicolon
    // between patterns, go through unchanged.
    CString blind;
    for (int i = 0; i < pattern.GetLength(); ++i)
    {
        const char c = pattern[i];
        // The cast to unsigned char is required: tolower and toupper are undefined for a negative
        // char, which a letter outside ASCII can be.
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (lower == upper)
            blind += c;
        else
            blind += CString("[") + lower + upper + "]";
    }
    return blind;
}

// The chooser being shown with its request, for the row under it, which the toolkit makes
// without context.
struct SChooserZeile
{
    // Borrowed from RunToolkitChooser, like the chooser below; valid only until that function
    // empties the slot.
    const CFileChooserRequest* pRequest = nullptr;
    wxFileDialog* pChooser = nullptr;
    // Stays null when the request has no text for it.
    wxCheckBox* pCheckBox = nullptr;
    // The type buttons in the request's order, redrawn when the chosen type changes.
    std::vector<wxBitmapButton*> knoepfe;
    // The standard file a button chose, which ends the chooser.
    CString strStandard;
};
SChooserZeile& ChooserZeile()
{
    // One slot for the whole program, so only one chooser with a row can be up at a time.
    static SChooserZeile zeile;
    return zeile;
}

std::optional<wxImage> LoadButtonPicture(UINT nBitmapId)
{
    const std::optional<CImageResource> picture = CImageResource::LoadBitmap(MAKEINTRESOURCE(nBitmapId));
    if (!picture)
        return std::nullopt;
    // The stream reads the resource bytes in place, so picture has to live until the image is
    // loaded.
    wxMemoryInputStream stream(picture->bytes.data(), picture->bytes.size());
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_BMP))
        return std::nullopt;
    return image;
}

constexpr int kFrameMargin = 2;

// A type button's face: its picture stretched into the frame of the chosen or of another type, 2
// pixels in; the picture alone without a frame. A picture that does not load leaves the face blank.
wxBitmap ButtonFace(const CFileChooserRequest& request, const CFileTypeButton& knopf, int nGewaehlt)
{
    const std::optional<wxImage> bild = LoadButtonPicture(knopf.nBitmapId);
    if (!bild)
        return wxBitmap(24, 24);
    const UINT nRahmen = knopf.nTypeIndex == nGewaehlt ? request.nSelectedFrameId : request.nOtherFrameId;
    std::optional<wxImage> rahmen = nRahmen ? LoadButtonPicture(nRahmen) : std::nullopt;
    // The frame must leave at least one pixel inside its margins, since an image cannot be scaled
    // to nothing. A frame of 24 by 24 gives a picture of 20 by 20 pasted at (2, 2); one of 4 by 4
    // is ignored and the bare picture is used.
    if (!rahmen || rahmen->GetWidth() <= 2 * kFrameMargin || rahmen->GetHeight() <= 2 * kFrameMargin)
        return wxBitmap(*bild);
    const wxImage innen = bild->Scale(rahmen->GetWidth() - 2 * kFrameMargin,
                                      rahmen->GetHeight() - 2 * kFrameMargin, wxIMAGE_QUALITY_HIGH);
    rahmen->Paste(innen, kFrameMargin, kFrameMargin);
    return wxBitmap(*rahmen);
}

// The faces of all type buttons for the chosen type.
void ZeichneKnoepfe(int nGewaehlt)
{
    const SChooserZeile& zeile = ChooserZeile();
    // Button i belongs to typeButtons[i], because ErzeugeChooserZeile adds the buttons in the
    // request's order without leaving one out.
    for (std::size_t i = 0; i < zeile.knoepfe.size(); ++i)
        zeile.knoepfe[i]->SetBitmapLabel(
            ButtonFace(*zeile.pRequest, zeile.pRequest->typeButtons[i], nGewaehlt));
}

// A type button pressed: its type chosen and, with the check box ticked, its standard file opened
// when the chooser's folder holds it.
void WaehleTyp(int nTyp)
{
    SChooserZeile& zeile = ChooserZeile();
    if (!zeile.pChooser)
        return;
    // The chooser is moved to the type first, so that the filter index read after it closes names
    // this type even when the standard file ends it at once.
    zeile.pChooser->SetFilterIndex(nTyp);
    ZeichneKnoepfe(nTyp);
    if (!zeile.pCheckBox || !zeile.pCheckBox->GetValue())
        return;
    zeile.strStandard =
        CFileDialog::StandardFile(*zeile.pRequest, nTyp, TamFromWx(zeile.pChooser->GetDirectory()));
    // Ends ShowModal as if the user had confirmed; RunToolkitChooser then takes strStandard in
    // place of the chooser's own path. When no such file exists, the chooser stays open with the
    // new type.
    if (!zeile.strStandard.IsEmpty())
        zeile.pChooser->EndModal(wxID_OK);
}

// The picture buttons, each choosing its file type in the chooser, and the check box.
wxWindow* ErzeugeChooserZeile(wxWindow* pParent)
{
    // The slot must already hold the request. The buttons and check box made here belong to the
    // panel, and the slot keeps plain pointers to them.
    SChooserZeile& zeile = ChooserZeile();
    auto* pPanel = new wxPanel(pParent);
    auto* pSpalte = new wxBoxSizer(wxVERTICAL);
    if (!zeile.pRequest->typeButtons.empty())
    {
        if (!zeile.pRequest->strTypeButtonsLabel.IsEmpty())
            pSpalte->Add(new wxStaticText(pPanel, wxID_ANY, TamToWx(zeile.pRequest->strTypeButtonsLabel)));
        auto* pReihe = new wxBoxSizer(wxHORIZONTAL);
        for (const CFileTypeButton& knopf : zeile.pRequest->typeButtons)
        {
            auto* pKnopf = new wxBitmapButton(pPanel, wxID_ANY,
                                              ButtonFace(*zeile.pRequest, knopf, zeile.pRequest->nTypeIndex));
            zeile.knoepfe.push_back(pKnopf);
            // A button whose type index is outside the list still appears, only without a tooltip.
            if (knopf.nTypeIndex >= 0 && knopf.nTypeIndex < static_cast<int>(zeile.pRequest->types.size()))
                pKnopf->SetToolTip(TamToWx(zeile.pRequest->types[knopf.nTypeIndex].strDescription));
            const int nTyp = knopf.nTypeIndex;
            pKnopf->Bind(wxEVT_BUTTON, [nTyp](wxCommandEvent&) { WaehleTyp(nTyp); });
            pReihe->Add(pKnopf, 0, wxRIGHT, 2);
        }
        pSpalte->Add(pReihe);
    }
    if (!zeile.pRequest->strCheckBox.IsEmpty())
    {
        zeile.pCheckBox = new wxCheckBox(pPanel, wxID_ANY, TamToWx(zeile.pRequest->strCheckBox));
        zeile.pCheckBox->SetValue(zeile.pRequest->bChecked);
        pSpalte->Add(zeile.pCheckBox, 0, wxTOP, 4);
    }
    pPanel->SetSizerAndFit(pSpalte);
    return pPanel;
}

// The toolkit's save chooser takes a typed name in a moment after the last key: until then its
// Save button stays disabled, and Return in the name field, which presses the default button only
// while it is enabled, is lost. A Return that finds the button disabled waits for it: the button is
// pressed once it is enabled, unless the name changes first. Made before its chooser, so that it
// outlives the chooser's widgets and their signals.
class CSpeichernMitReturn
{
public:
    void Verbinde(wxFileDialog& chooser)
    {
        m_pToolkit = TamToolkit();
        if (!m_pToolkit)
            return;
        m_pChooser = chooser.GetHandle();
        // The lookup gives 0 while the toolkit has no such type registered; then nothing is
        // connected and the chooser runs without this help.
        const unsigned long nEintragTyp = m_pToolkit->typeFromName("GtkFileChooserEntry");
        if (nEintragTyp)
            VerbindeEintraege(m_pChooser, nEintragTyp);
    }

private:
    struct SSuche
    {
        CSpeichernMitReturn* pSelbst;
        unsigned long nEintragTyp;
    };
    void VerbindeEintraege(void* pWidget, unsigned long nEintragTyp)
    {
        // Walks the whole widget tree from the chooser down, connecting each name field it meets.
        // A widget that is no container ends its branch.
        if (m_pToolkit->typeCheckInstanceIsA(pWidget, nEintragTyp))
        {
            m_pToolkit->signalConnectData(pWidget, "activate", reinterpret_cast<void (*)()>(&Return), this,
                                          nullptr, 0);
            m_pToolkit->signalConnectData(pWidget, "changed", reinterpret_cast<void (*)()>(&NameGeaendert),
                                          this, nullptr, 0);
        }
        if (!m_pToolkit->typeCheckInstanceIsA(pWidget, m_pToolkit->containerGetType()))
            return;
        // May live on the stack, as containerForall runs the callback for the children before it
        // returns.
        SSuche suche{this, nEintragTyp};
        m_pToolkit->containerForall(
            pWidget,
            [](void* pKind, void* pData)
            {
                const auto* pSuche = static_cast<SSuche*>(pData);
                pSuche->pSelbst->VerbindeEintraege(pKind, pSuche->nEintragTyp);
            },
            &suche);
    }
    // Before the field's own answer, which presses the default button while it is enabled.
    static void Return(void* /*pEintrag*/, void* pData)
    {
        auto* pSelbst = static_cast<CSpeichernMitReturn*>(pData);
        void* pKnopf = pSelbst->m_pToolkit->windowGetDefaultWidget(pSelbst->m_pChooser);
        // An enabled button is pressed by the field's own handler, so pressing it from here as
        // well would confirm twice.
        if (!pKnopf || pSelbst->m_pToolkit->widgetIsSensitive(pKnopf))
            return;
        pSelbst->m_bWartet = true;
        // The signal is connected once per button; without this test each early Return would add
        // another handler to the same button.
        if (pKnopf != pSelbst->m_pKnopf)
        {
            pSelbst->m_pKnopf = pKnopf;
            pSelbst->m_pToolkit->signalConnectData(pKnopf, "notify::sensitive",
                                                   reinterpret_cast<void (*)()>(&KnopfGeschaltet), pSelbst,
                                                   nullptr, 0);
        }
    }
    static void NameGeaendert(void* /*pEintrag*/, void* pData)
    {
        // The waiting Return was meant for the name as it stood, so a further edit withdraws it.
        static_cast<CSpeichernMitReturn*>(pData)->m_bWartet = false;
    }
    static void KnopfGeschaltet(void* pKnopf, void* /*pEigenschaft*/, void* pData)
    {
        auto* pSelbst = static_cast<CSpeichernMitReturn*>(pData);
        // The signal comes for disabling as well as enabling, and also when no Return is waiting;
        // only an enabled button with a waiting Return is pressed.
        if (!pSelbst->m_bWartet || !pSelbst->m_pToolkit->widgetIsSensitive(pKnopf))
            return;
        // Reset before the press, so that a change of the button's state during the press does not
        // set off a second one.
        pSelbst->m_bWartet = false;
        pSelbst->m_pToolkit->widgetActivate(pKnopf);
    }

    const TamToolkitNative* m_pToolkit = nullptr;
    void* m_pChooser = nullptr;
    void* m_pKnopf = nullptr;
    bool m_bWartet = false;
};

std::optional<CFileChooserAnswer> RunToolkitChooser(const CFileChooserRequest& request, CWnd* pParent)
{
    if (!TamToolkitReady())
        return std::nullopt; // nobody to ask in a run without a display
    // The toolkit wants description and pattern in turn, parted by bars: two types give
    // "Halls|*.hlz|Texts|*.txt" for saving, while for opening the patterns are made blind to case.
    wxString wildcard;
    for (const CFileType& type : request.types)
    {
        if (!wildcard.empty())
            wildcard += '|';
        // A save chooser keeps the pattern: it takes the name's extension from it.
        const CString pattern = request.bOpen ? CaseBlindPattern(type.strPattern) : type.strPattern;
        wildcard += TamToWx(type.strDescription) + '|' + TamToWx(pattern);
    }
    long style = request.bOpen ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    CSpeichernMitReturn speichernMitReturn;
    wxFileDialog chooser(TamWxWindow(pParent), TamToWx(request.strTitle), TamToWx(request.strFolder),
                         TamToWx(request.strFileName), wildcard, style);
    if (!request.types.empty())
        chooser.SetFilterIndex(request.nTypeIndex);
    if (!request.bOpen)
        speichernMitReturn.Verbinde(chooser);
    const bool bZeile = !request.typeButtons.empty() || !request.strCheckBox.IsEmpty();
    if (bZeile)
    {
        // Filled before the creator is handed over, since ErzeugeChooserZeile reads the request
        // from it. The check box pointer starts null and is set only if the row makes one.
        ChooserZeile() = SChooserZeile{&request, &chooser, nullptr, {}, CString()};
        chooser.SetExtraControlCreator(&ErzeugeChooserZeile);
    }
    const int nAntwort = chooser.ShowModal();
    // Read while the chooser and its widgets still exist. Without a check box the state asked for
    // is passed back unchanged.
    const bool bChecked = ChooserZeile().pCheckBox ? ChooserZeile().pCheckBox->GetValue() : request.bChecked;
    const CString standard = ChooserZeile().strStandard;
    // Drops the pointers to this function's locals; otherwise the next chooser without a row would
    // find the old check box here.
    ChooserZeile() = SChooserZeile{};
    if (nAntwort != wxID_OK)
        return std::nullopt;
    return CFileChooserAnswer{standard.IsEmpty() ? TamFromWx(chooser.GetPath()) : standard,
                              chooser.GetFilterIndex(), bChecked};
}
} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog)
{
    m_ofn.lStructSize = sizeof(m_ofn);
    // The structure points into the object's own buffers. A program may put a larger buffer of its
    // own in lpstrFile with its size in nMaxFile, and the code below works through these fields
    // for that reason.
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = _MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof(m_szFileTitle);
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    if (lpszDefExt)
    {
        m_strDefExt = lpszDefExt;
        // Points into m_strDefExt, so that string must stay unchanged as long as m_ofn is used.
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFileName)
        std::strncpy(m_szFileName, lpszFileName, _MAX_PATH - 1);
    if (lpszFilter)
    {
        // The framework's bars become the list's terminators.
        m_strFilter = lpszFilter;
        // Edited in place: "Halls|*.hlz||" becomes two strings, each closed by a NUL, and one more
        // NUL that ends the list. From then on the text has to be read through the pointer,
        // because it contains terminators.
        LPTSTR p = m_strFilter.GetBuffer(0);
        for (; *p; ++p)
            if (*p == '|')
                *p = '\0';
        m_ofn.lpstrFilter = m_strFilter;
    }
}

std::vector<CFileType> CFileDialog::ParseFileTypes(LPCTSTR lpstrFilter)
{
    std::vector<CFileType> types;
    if (!lpstrFilter)
        return types;
    // Each step takes a description and its pattern and moves past both terminators. The list ends
    // at an empty string, so the pair "Halls" and "*.hlz" followed by an extra NUL gives one type.
    for (LPCTSTR p = lpstrFilter; *p;)
    {
        CFileType type;
        type.strDescription = p;
        p += std::strlen(p) + 1;
        if (!*p)
            break; // a description without a pattern ends the list
        type.strPattern = p;
        p += std::strlen(p) + 1;
        types.push_back(type);
    }
    return types;
}

void CFileDialog::SetChooser(Chooser chooser)
{
    ChooserOverride() = std::move(chooser);
}

CFileChooserRequest CFileDialog::MakeRequest() const
{
    // Built anew for each round of DoModal, so after a refused name the chooser opens again with
    // that name, folder and type.
    CFileChooserRequest request;
    request.bOpen = m_bOpenFileDialog;
    if (m_ofn.lpstrTitle && *m_ofn.lpstrTitle)
        request.strTitle = m_ofn.lpstrTitle;
    else
        request.strTitle = m_bOpenFileDialog ? AfxLoadFrameworkString(AFX_IDS_OPENFILE, "Open")
                                             : AfxLoadFrameworkString(AFX_IDS_SAVEFILE, "Save As");
    // A name given with a folder starts the chooser in that folder.
    CString name = m_ofn.lpstrFile;
    // "C:\jobs\hall.hlz" has its last separator at 7: Left(8) is the folder and Mid(8) the name. A
    // folder found this way takes precedence over lpstrInitialDir.
    const int nSlash = std::max(name.ReverseFind('\\'), name.ReverseFind('/'));
    if (nSlash >= 0)
    {
        request.strFolder = AfxResolvePath(name.Left(nSlash + 1));
        name = name.Mid(nSlash + 1);
    }
    else if (m_ofn.lpstrInitialDir && *m_ofn.lpstrInitialDir)
        request.strFolder = AfxResolvePath(m_ofn.lpstrInitialDir);
    request.strFileName = name;
    request.types = ParseFileTypes(m_ofn.lpstrFilter);
    const int nIndex = static_cast<int>(m_ofn.nFilterIndex);
    // nFilterIndex counts from 1 and the request from 0. With three types, 3 becomes 2, while 0 or
    // 4 falls back to the first type.
    request.nTypeIndex = nIndex >= 1 && nIndex <= static_cast<int>(request.types.size()) ? nIndex - 1 : 0;
    request.strTypeButtonsLabel = m_strTypeButtonsLabel;
    request.typeButtons = m_TypeButtons;
    request.nSelectedFrameId = m_nSelectedFrameId;
    request.nOtherFrameId = m_nOtherFrameId;
    request.strCheckBox = m_strCheckBox;
    request.bChecked = m_bChecked;
    request.strStandardName = m_strStandardName;
    request.nStandardFrom = m_nStandardFrom;
    return request;
}

void CFileDialog::SetTypeButtons(const CString& label, std::vector<CFileTypeButton> buttons,
                                 UINT nSelectedFrameId, UINT nOtherFrameId)
{
    m_strTypeButtonsLabel = label;
    m_TypeButtons = std::move(buttons);
    m_nSelectedFrameId = nSelectedFrameId;
    m_nOtherFrameId = nOtherFrameId;
}

void CFileDialog::SetCheckBox(const CString& text, bool bChecked)
{
    m_strCheckBox = text;
    // The starting state only; StoreAnswer overwrites it with the state the user left.
    m_bChecked = bChecked;
}

void CFileDialog::SetStandardFile(const CString& name, int nFromType)
{
    m_strStandardName = name;
    m_nStandardFrom = nFromType;
}

CString CFileDialog::StandardFile(const CFileChooserRequest& request, int nTypeIndex,
                                  const CString& strFolder)
{
    // Types before nStandardFrom have no standard file. The test for a negative index stands on
    // its own because nStandardFrom may itself be negative, and the index is used on the vector
    // below.
    if (request.strStandardName.IsEmpty() || nTypeIndex < request.nStandardFrom || nTypeIndex < 0 ||
        nTypeIndex >= static_cast<int>(request.types.size()) || strFolder.IsEmpty())
        return CString();
    // The type's first extension: "*.tgs;*.TGS" gives "tgs".
    CString pattern = request.types[static_cast<std::size_t>(nTypeIndex)].strPattern;
    if (const int nSemicolon = pattern.Find(';'); nSemicolon >= 0)
        pattern = pattern.Left(nSemicolon);
    const int nDot = pattern.ReverseFind('.');
    const CString extension = nDot >= 0 ? pattern.Mid(nDot + 1) : CString();
    // A pattern such as "*.*" names no definite extension, so no file name can be built from it.
    if (extension.IsEmpty() || extension.FindOneOf("*?") >= 0)
        return CString();
    CString path = strFolder;
    if (path.Right(1) != "/")
        path += "/";
    path += request.strStandardName + "." + extension;
    // With the standard name "normal", the folder "/jobs" and the pattern "*.tgs" this looks for
    // "/jobs/normal.tgs". An empty answer tells WaehleTyp to leave the chooser open.
    return FileExists(path) ? path : CString();
}

void CFileDialog::StoreAnswer(const CFileChooserAnswer& answer)
{
    CString path = ToProgramPath(answer.strPath);
    const int nNameStart = path.ReverseFind('\\') + 1;
    const int nDot = path.ReverseFind('.');
    // Only a dot after the first character of the name counts. In "C:\a.b\hall" the dot is at 4
    // and the name starts at 7, so the default extension is added; a name like ".hlz" is also
    // taken as having none.
    const bool bHasExtension = nDot > nNameStart;
    if (!bHasExtension && m_ofn.lpstrDefExt && *m_ofn.lpstrDefExt)
        path += CString(".") + m_ofn.lpstrDefExt;

    std::memset(m_ofn.lpstrFile, 0, m_ofn.nMaxFile);
    std::strncpy(m_ofn.lpstrFile, path, m_ofn.nMaxFile - 1);
    const int nLength = static_cast<int>(std::strlen(m_ofn.lpstrFile));
    // A path cut to the buffer's size can end before the name starts; the limit keeps the offset
    // inside the stored text.
    m_ofn.nFileOffset = static_cast<WORD>(std::min(nNameStart, nLength));
    const int nExtDot = CString(m_ofn.lpstrFile).ReverseFind('.');
    // The index just past the dot, or the end of the text when the name has none.
    // "C:\jobs\hall.hlz" gives a name offset of 8 and an extension offset of 13.
    m_ofn.nFileExtension = static_cast<WORD>(nExtDot >= nNameStart ? nExtDot + 1 : nLength);

    m_ofn.Flags &= ~OFN_EXTENSIONDIFFERENT;
    if (m_ofn.lpstrDefExt &&
        CString(m_ofn.lpstrFile + m_ofn.nFileExtension).CompareNoCase(m_ofn.lpstrDefExt) != 0)
        m_ofn.Flags |= OFN_EXTENSIONDIFFERENT;
    if (m_ofn.lpstrFileTitle && m_ofn.nMaxFileTitle > 0)
    {
        std::memset(m_ofn.lpstrFileTitle, 0, m_ofn.nMaxFileTitle);
        std::strncpy(m_ofn.lpstrFileTitle, m_ofn.lpstrFile + m_ofn.nFileOffset, m_ofn.nMaxFileTitle - 1);
    }
    // Back to counting from 1, the reverse of the step in MakeRequest.
    m_ofn.nFilterIndex = static_cast<DWORD>(answer.nTypeIndex + 1);
    m_bChecked = answer.bChecked;
}

bool CFileDialog::CheckStoredName() const
{
    const CString path = m_ofn.lpstrFile;
    // The chooser checked the name it was given; a default extension makes a name of its own.
    if (m_bOpenFileDialog && (m_ofn.Flags & OFN_FILEMUSTEXIST) && !FileExists(path))
    {
        AfxMessageBox(WithName(AFX_IDP_FILE_NOT_FOUND,
                               "%1\nFile not found.\nCheck the file name and try again.", GetFileName()),
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    // No is the default button, so a hasty Return does not replace the file. Any answer but Yes
    // sends DoModal back to the chooser.
    if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && FileExists(path))
        return AfxMessageBox(WithName(AFX_IDP_REPLACE_FILE, "%1 already exists.\nDo you want to replace it?",
                                      GetFileName()),
                             MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
    return true;
}

INT_PTR CFileDialog::DoModal()
{
    for (;;)
    {
        const CFileChooserRequest request = MakeRequest();
        const std::optional<CFileChooserAnswer> answer =
            ChooserOverride() ? ChooserOverride()(request) : RunToolkitChooser(request, m_pParentWnd);
        // Leaves before StoreAnswer, so cancelling changes nothing in m_ofn; a name refused in an
        // earlier round is still there.
        if (!answer)
            return IDCANCEL;
        StoreAnswer(*answer);
        // Called once for each answer, whether or not the type differs, and after StoreAnswer, so
        // an override already finds the chosen type in nFilterIndex.
        OnTypeChange();
        if (CheckStoredName() && !OnFileNameOK())
            return IDOK;
    }
}

BOOL CFileDialog::OnFileNameOK()
{
    // FALSE accepts the name; an override that returns TRUE refuses it and brings the chooser up
    // again.
    return FALSE;
}

void CFileDialog::OnTypeChange() {}

CString CFileDialog::GetPathName() const
{
    return m_ofn.lpstrFile;
}

CString CFileDialog::GetFileName() const
{
    // The program may have written a shorter text into the buffer since; the limit then gives an
    // empty name rather than reading past the end.
    return CString(m_ofn.lpstrFile + std::min<std::size_t>(m_ofn.nFileOffset, std::strlen(m_ofn.lpstrFile)));
}

CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    const int nDot = name.ReverseFind('.');
    // The last dot decides: "hall.old.hlz" has the extension "hlz" and, in GetFileTitle, the title
    // "hall.old".
    return nDot >= 0 ? name.Mid(nDot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    const CString name = GetFileName();
    const int nDot = name.ReverseFind('.');
    return nDot >= 0 ? name.Left(nDot) : name;
}
