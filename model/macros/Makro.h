// CMakro: the base of macros, sets of construction values that the user builds once, saves to a
// file of their own and applies again elsewhere (corners, windows, doors, trimmers, trusses,
// decorative member ends). A macro file is the 256-byte header of the project file, whose kind
// byte names the macro kind, followed by the macro's own data in the archive's format; a macro
// held by the project is stored with it through Serialize, independently of its files.
#pragma once

#include "core/RefPointer.h"
#include "sprache/common/ids/FileDialogIds.h"
#include "values/identity/KennungsObject.h"

#include <functional>
#include <span>

class CMakro : public CKennungsObject
{
    DECLARE_SERIAL(CMakro)
public:
    // The kind codes of the macro files' headers (a project file carries 0). Dormer (1) and
    // pantile (2) files share the header without being macros; the general corner (10) and the
    // truss (40) have a code but no file.
    enum MakroTyp
    {
        kOhneDatei = 0,
        kGaupenDatei = 1,
        kPfannenDatei = 2,
        kEckMakro = 10,
        kEckMakroA90 = 11,
        kEckMakroI90 = 12,
        kEckMakroT90 = 13,
        kEckMakroAS = 14,
        kEckMakroIS = 15,
        kEckMakroTS = 16,
        kTuerMakro = 30,
        kFensterMakro = 31,
        kZierkopfMakro = 32,
        kBinderMakro = 40
    };
    // The file-dialog filters of the macro files the program writes (language texts): corners
    // (.tae, folder "Eckmakros"), windows (.taf, "Fenstermakros"), doors (.tat, "Türmakros") and
    // decorative ends by their profile (.zkk, .zkv, .zkg, .zkb, .zka, "Profilierungen").
    enum MakroFilter : UINT
    {
        kFilterEcken = IDS_TYPE_MACRO_CORNERS,
        kFilterFenster = IDS_TYPE_MACRO_WINDOWS,
        kFilterTueren = IDS_TYPE_MACRO_DOORS,
        kFilterZierkopfKonkav = IDS_TYPE_ZIERKOPF_KONKAV,
        kFilterZierkopfKonvex = IDS_TYPE_ZIERKOPF_KONVEX,
        kFilterZierkopfGeschwungen = IDS_TYPE_ZIERKOPF_GESCHWUNGEN,
        kFilterZierkopfRundbogen = IDS_TYPE_ZIERKOPF_RUNDBOGEN,
        kFilterGeraderAbschnitt = IDS_TYPE_GERADER_ABSCHNITT
    };

    // With bInDataBase the macro enters the project store at once and is kept there.
    explicit CMakro(BOOL bInDataBase = FALSE);
    // The base part is built new; derived classes copy their own values.
    CMakro(const CMakro& other);

    // After the dialog-target part a version word, 1, and no data; derived classes follow with
    // their own version and data.
    void Serialize(CArchive& ar) override;

    // The kind code of the class, the same for every macro of it.
    virtual int GetMakroTyp() const { return kOhneDatei; }
    // The kind's own data after the header, and reading exactly them back.
    virtual void SaveMakro(CArchive& ar) { (void)ar; }
    virtual void LoadMakro(CArchive& ar) { (void)ar; }
    // The caption under the macro's picture in the preview and its colour; FALSE for none.
    virtual BOOL GetVorschauText(CString& text, DWORD& dwFarbe) const
    {
        (void)text, (void)dwFarbe;
        return FALSE;
    }

    // Writes the macro file. A file in the path's place is replaced only by a complete new one, and
    // a read-only one not at all. Never raises; FALSE on any failure.
    BOOL Speichern(const CString& strPfad);
    // Asks for a file name (filter text nFilter, start folder) and writes the file there. FALSE
    // without a report when the user cancels; a failed write shows the language text nFehler in a
    // warning box captioned nTitel and answers FALSE. The path is the chosen name afterwards.
    BOOL SpeichernUnter(CString& strPfad, UINT nTitel, UINT nFehler, UINT nFilter, const CString& strOrdner);

protected:
    // The caption of trimmer, window and door macros: the first two lengths (metres) in
    // centimetres with one decimal, a trailing ".0" dropped, joined by "/" ("101/137.5").
    static CString MassVorschau(double dErste, double dZweite);
    // The caption colour of window and door macros: pen 15 of the program's pen table.
    static DWORD VorschauFarbe();
};
DECLARE_RUNTIME_CLASS_OF(CMakro)

// The file version typed values are read by, set for the time of one read of a macro's data and
// then put back, so that a macro read never changes how the project is read.
class CMakroLeseVersion
{
public:
    CMakroLeseVersion(BOOL bSetzen, LONG nVersion);
    ~CMakroLeseVersion();
    CMakroLeseVersion(const CMakroLeseVersion&) = delete;
    CMakroLeseVersion& operator=(const CMakroLeseVersion&) = delete;

private:
    BOOL m_bGesetzt;
    LONG m_nVorher;
};

// Asks the user for a file name in the program's file dialog, to open (bOeffnen) or to save, with
// the title of the matching id, "All Files" and the filter text nFilter, starting in the folder; a
// typed name must carry the filter's extension. TRUE when a name was chosen; the path is emptied
// first.
BOOL FrageDateiName(CString& strPfad, BOOL bOeffnen, UINT nTitelOeffnen, UINT nTitelSpeichern, UINT nFilter,
                    const CString& strOrdner);

// Builds the macro for an accepted kind code.
using MakroFabrik = std::function<CMakro*(int nTyp)>;

// Reads a macro file: the file is accepted when its header's kind byte is one of the codes, tried
// in turn, and its header names the maker; the factory builds the macro of that code, which reads
// its data from offset 256. Null for a refused, damaged or unreadable file; never raises. With
// bVersionAusKopf the typed values in the data are read by the program version in the header.
CRefPointer<CMakro> LeseMakroDatei(const CString& strPfad, std::span<const int> typen, const MakroFabrik& fabrik,
                                   BOOL bVersionAusKopf = FALSE);

// The order in which the corner-macro reader tries the corner kinds; it reads the typed values by
// the header's version.
inline constexpr int kEckMakroLeseFolge[] = {CMakro::kEckMakroA90, CMakro::kEckMakroI90, CMakro::kEckMakroAS,
                                             CMakro::kEckMakroIS,  CMakro::kEckMakroT90, CMakro::kEckMakroTS};
