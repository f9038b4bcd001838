// COGLDaten: how a face is drawn in a 3D view: two texture scales, a texture origin and picture,
// a transparency, the texture slot of its pen and whether the texture is stretched over the face.
#pragma once

#include "core/RefObject.h"
#include "geometry/Punkt.h"
#include "values/Zahl.h"

class COGLDaten : public CRefObject
{
    DECLARE_SERIAL(COGLDaten)
public:
    // No texture scales, transparency -1: the face is drawn without this record.
    COGLDaten() = default;
    // The scales, transparency and slot of a pen of the installed pen table.
    explicit COGLDaten(WORD wStift);
    COGLDaten(const COGLDaten& andere);
    COGLDaten& operator=(const COGLDaten& andere);
    ~COGLDaten() override = default;

    // Writes version 1; another version is a bad schema.
    void Serialize(CArchive& ar) override;

    // The end-grain picture: the last four characters (the extension) of a longer path become
    // "_kopf.bmp"; a path of four characters or fewer comes back unchanged.
    CString GetKopfTexturName() const;
    void SetSkalierungA(const Zahl& wert) { m_SkalierungA = wert; }
    void SetSkalierungB(const Zahl& wert) { m_SkalierungB = wert; }

    Zahl m_SkalierungA{0.0};
    Zahl m_SkalierungB{0.0};
    CPunkt m_Ursprung;
    CString m_Texturpfad;
    float m_Transparenz = -1.0F;
    WORD m_TexturNummer = 0;
    BYTE m_Strecken = 0;
};
DECLARE_RUNTIME_CLASS_OF(COGLDaten)
