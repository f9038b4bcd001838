/*
 * Writes and reads macro files and supplies the dialog and caption helpers around them. Saving
 * asks for a path, then puts a header with the kind code in front of the data that the derived
 * class writes through SaveMakro. Reading runs the other way: the header's kind picks the code
 * given to the factory, and the new object loads itself through LoadMakro. Both directions run
 * inside SwallowExceptions, so callers learn of a failure only from FALSE or a null pointer.
 */
#include "model/macros/Makro.h"

#include "core/SwallowExceptions.h"
#include "core/TamArchive.h"
#include "core/VersionWord.h"
#include "core/store/DBHeader.h"
#include "model/macros/MakroDienste.h"
#include "platform/base/File.h"
#include "platform/base/ReplacementFile.h"
#include "values/FileVersion.h"

IMPLEMENT_SERIAL(CMakro, CKennungsObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr int kPufferGroesse = 4096;
constexpr int kVorschauStift = 15;

// A length in metres as centimetres with one decimal, without a trailing ".0".
CString Zentimeter(double dMeter)
{
    CString text;
    text.Format("%.1f", dMeter * 100.0);
    // Only a zero decimal is cut: 0.24 gives "24.0" and then "24", while 0.125 stays "12.5".
    if (text.Right(2) == ".0")
        text = text.Left(text.GetLength() - 2);
    return text;
}
} // namespace

// The previous version is taken in the initialiser list, before the body overwrites it, so nested
// objects unwind correctly.
CMakroLeseVersion::CMakroLeseVersion(BOOL bSetzen, LONG nVersion)
    : m_bGesetzt(bSetzen), m_nVorher(GetProjektVersion())
{
    if (m_bGesetzt)
        SetProjektVersion(nVersion);
}

CMakroLeseVersion::~CMakroLeseVersion()
{
    if (m_bGesetzt)
        SetProjektVersion(m_nVorher);
}

CMakro::CMakro(BOOL bInDataBase)
{
    if (bInDataBase)
        AddToDataBase(FALSE);
}

// Delegating with FALSE keeps a copy out of the project store even when its source is in it.
CMakro::CMakro(const CMakro& /*other*/) : CMakro(FALSE) {}

void CMakro::Serialize(CArchive& ar)
{
    CKennungsObject::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

BOOL CMakro::Speichern(const CString& strPfad)
{
    const int nTyp = GetMakroTyp();
    BOOL bGespeichert = FALSE;
    // Dropped: answers FALSE; the caller tells the user that the macro was not saved.
    SwallowExceptions(
        [&]
        {
            // A file the user protected is not replaced behind their back.
            CFileStatus status;
            // GetStatus fails for a path that does not exist yet, so a new file passes this test.
            if (CFile::GetStatus(strPfad, status) && (status.m_attribute & CFile::readOnly))
                return;
            CReplacementFile neu(strPfad, ".tammakro");
            {
                // The inner block ends the archive and the file before Commit; the archive closes
                // first because it may still hold buffered data for the file.
                CFile file(neu.GetPath(), CFile::modeWrite);
                CTamArchive ar(&file, CArchive::store, kPufferGroesse);
                CDBHeader header;
                header.InitForWrite(0, static_cast<BYTE>(nTyp));
                header.Serialize(ar);
                SaveMakro(ar);
                ar.Close();
                file.Flush();
                file.Close();
            }
            neu.Commit();
            // Reached only after Commit, so an exception in any earlier step leaves the answer
            // FALSE.
            bGespeichert = TRUE;
        });
    return bGespeichert;
}

BOOL CMakro::SpeichernUnter(CString& strPfad, UINT nTitel, UINT nFehler, UINT nFilter, const CString& strOrdner)
{
    if (!FrageDateiName(strPfad, FALSE, nTitel, nTitel, nFilter, strOrdner))
        return FALSE;
    if (Speichern(strPfad))
        return TRUE;
    CMakroDienste::Get().ZeigeWarnung(nFehler, nTitel);
    return FALSE;
}

CString CMakro::MassVorschau(double dErste, double dZweite)
{
    return Zentimeter(dErste) + "/" + Zentimeter(dZweite);
}

DWORD CMakro::VorschauFarbe()
{
    return CMakroDienste::Get().GetStiftFarbe(kVorschauStift);
}

BOOL FrageDateiName(CString& strPfad, BOOL bOeffnen, UINT nTitelOeffnen, UINT nTitelSpeichern, UINT nFilter,
                    const CString& strOrdner)
{
    strPfad = CMakroDienste::Get().FrageDateiName(bOeffnen, bOeffnen ? nTitelOeffnen : nTitelSpeichern, nFilter,
                                                  strOrdner);
    return !strPfad.IsEmpty();
}

CRefPointer<CMakro> LeseMakroDatei(const CString& strPfad, std::span<const int> typen, const MakroFabrik& fabrik,
                                   BOOL bVersionAusKopf)
{
    CRefPointer<CMakro> makro;
    // Dropped: a file that cannot be read, however damaged, gives no macro (null) and no crash.
    SwallowExceptions(
        [&]
        {
            CFile file(strPfad, CFile::modeRead | CFile::shareDenyWrite);
            if (file.GetLength() < CDBHeader::kFileSize)
                return;
            CTamArchive ar(&file, CArchive::load, kPufferGroesse);
            CDBHeader header;
            header.InitForRead();
            header.Serialize(ar);
            for (const int nTyp : typen)
                if (header.Check(nTyp))
                {
                    CRefPointer<CMakro> neu(fabrik(nTyp));
                    if (!neu)
                        return;
                    // Being a local object, it puts the project version back even when LoadMakro
                    // throws.
                    const CMakroLeseVersion version(bVersionAusKopf, header.GetVersionNumber());
                    file.Seek(CDBHeader::kFileSize, CFile::begin);
                    neu->LoadMakro(ar);
                    ar.Close();
                    // Assigned only after a complete read, so a half-loaded macro never reaches
                    // the caller.
                    makro = neu;
                    return;
                }
        });
    return makro;
}
