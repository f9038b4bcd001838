// CTamrolMakroDienste: the main program's answers to what the macro files ask of the user
// interface: the program's file dialog with its name checks, the warning box of a failed save and
// the pen colours of the application's pen table.
#pragma once

#include "model/macros/MakroDienste.h"

class CStiftTabelle;

class CTamrolMakroDienste : public CMakroDienste
{
public:
    explicit CTamrolMakroDienste(const CStiftTabelle& stifte) : m_Stifte(stifte) {}

    // The chooser opens over the main window; "All Files" leads the filters and the given one is
    // selected; a typed name must carry its extension, short names are not required.
    CString FrageDateiName(BOOL bOeffnen, UINT nTitel, UINT nFilter, const CString& strOrdner) override;
    // Opened among several types, a name need not carry one type's extension.
    CString FrageDateiNamen(BOOL bOeffnen, UINT nTitel, const std::vector<UINT>& filter,
                            const CString& strOrdner) override;
    // Captioned with the program's name when there is no title text.
    void ZeigeWarnung(UINT nText, UINT nTitel) override;
    DWORD GetStiftFarbe(int nStift) const override;

private:
    const CStiftTabelle& m_Stifte;
};
