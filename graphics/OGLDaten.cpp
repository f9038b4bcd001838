/*
 * Takes a face's 3D drawing values from a pen, copies them between records and carries them
 * through an archive. A record made from a pen keeps the pen number as its texture slot and leaves
 * origin, path and stretching at their defaults. Copy construction goes through the assignment
 * operator, so a new field belongs there and in Serialize, where reading and writing must keep the
 * same order.
 */
#include "graphics/OGLDaten.h"

#include "core/VersionWord.h"
#include "graphics/pens/PenTable.h"
#include "values/Double.h"

IMPLEMENT_SERIAL(COGLDaten, CRefObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kOGLDatenVersion = 1;
} // namespace

COGLDaten::COGLDaten(WORD wStift)
{
    const StiftDaten& stift = CStiftTabelle::Get().GetStiftDaten(wStift);
    m_SkalierungA = Zahl(stift.Faktor);
    m_SkalierungB = Zahl(stift.Faktor);
    // The pen holds a percentage: 25 becomes 0.25.
    m_Transparenz = static_cast<float>(stift.Transparenz * 0.01);
    m_TexturNummer = wStift;
}

COGLDaten::COGLDaten(const COGLDaten& andere) : CRefObject()
{
    *this = andere;
}

COGLDaten& COGLDaten::operator=(const COGLDaten& andere)
{
    m_SkalierungA = andere.m_SkalierungA;
    m_SkalierungB = andere.m_SkalierungB;
    m_Ursprung = andere.m_Ursprung;
    m_Texturpfad = andere.m_Texturpfad;
    m_Transparenz = andere.m_Transparenz;
    m_TexturNummer = andere.m_TexturNummer;
    m_Strecken = andere.m_Strecken;
    return *this;
}

void COGLDaten::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    SerializeVersion(ar, kOGLDatenVersion, kOGLDatenVersion);
    m_SkalierungA.Serialize(ar);
    m_SkalierungB.Serialize(ar);
    m_Ursprung.Serialize(ar);
    Double transparenz(m_Transparenz);
    if (ar.IsStoring())
    {
        ar << m_Texturpfad;
        transparenz.Serialize(ar);
        ar << m_TexturNummer << m_Strecken;
        return;
    }
    ar >> m_Texturpfad;
    transparenz.Serialize(ar);
    m_Transparenz = static_cast<float>(static_cast<double>(transparenz.m_Value));
    // Read through a local byte, so that a nonzero value in the archive becomes 1.
    BYTE bStrecken = 0;
    ar >> m_TexturNummer >> bStrecken;
    m_Strecken = bStrecken ? 1 : 0;
}

CString COGLDaten::GetKopfTexturName() const
{
    const int nLaenge = m_Texturpfad.GetLength();
    // "eiche.bmp" has nine characters: Left(5) gives "eiche" and the result is "eiche_kopf.bmp".
    return nLaenge > 4 ? m_Texturpfad.Left(nLaenge - 4) + "_kopf.bmp" : m_Texturpfad;
}
