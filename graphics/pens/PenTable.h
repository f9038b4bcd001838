// The 67 pens of the application with the sheet colour: built-in defaults, display names from the
// language library, overridden by the pen file Stifte.ini of the settings folder.
#pragma once

#include "graphics/pens/StiftDaten.h"

#include <array>
#include <functional>

// Where the pens live: the pen file, the folder of the default textures and the application profile
// (the sheet colour and the pen names of the old profile section).
struct SStiftOrte
{
    CString m_PenFile;
    // Ends with a path separator.
    CString m_TextureFolder;
    CString m_Profile;
};

class CStiftTabelle
{
public:
    static constexpr int kCount = 67;
    // Stands for pen 0 wherever a pen number is looked up.
    static constexpr int kStandardPen = 9998;

    // Language strings by id; the language library's by default.
    using StringSource = std::function<CString(UINT)>;
    explicit CStiftTabelle(StringSource loadString = {});

    // The pen of a number 0 to 66 (of its low 16 bits), 9998 for pen 0; any other number gives pen 0,
    // never a record outside the table.
    StiftDaten& GetStiftDaten(int nPen);
    const StiftDaten& GetStiftDaten(int nPen) const;
    // The colour of a pen (of its low 16 bits); a number outside the table gives pen 0's.
    DWORD GetPenColor(int nPen) const;
    void SetStiftDaten(int nPen, const StiftDaten& pen) { GetStiftDaten(nPen) = pen; }

    DWORD GetBlattFarbe() const { return m_BlattFarbe; }
    void SetBlattFarbe(DWORD rgb) { m_BlattFarbe = rgb; }

    // Fills every pen and the sheet colour from the built-in defaults; with fromFiles also from the
    // pen file (created when missing), the old profile section and the profile key BlattFarbe.
    void LoadStifte(bool fromFiles, const SStiftOrte& orte);
    // TRUE when the pen file existed and was read; FALSE when it was missing and has been written.
    bool ReadStifteIni(const SStiftOrte& orte);
    // Writes the pens that are saved (all but the fixed colour pens 17 to 33) and BlattFarbe.
    void SaveStifte(const SStiftOrte& orte) const;

    // The section name of a pen in the pen file.
    static const char* SectionName(int nPen);

    // The table the graphic objects draw with: the application installs its own (null: none) and
    // gets the one before; without one, a table of the built-in defaults.
    static CStiftTabelle* Install(CStiftTabelle* pTabelle);
    static CStiftTabelle& Get();

private:
    void WritePens(const SStiftOrte& orte, bool bAll) const;

    StringSource m_LoadString;
    std::array<StiftDaten, kCount> m_Pens{};
    DWORD m_BlattFarbe = MakeRgb(255, 255, 255);
};
