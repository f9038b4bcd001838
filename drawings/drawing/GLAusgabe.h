// CGLAusgabe: the OpenGL calls with which a drawing compiles and replays its display list, and the
// texture set of an OpenGL sheet (CGLTexturen). The program installs the OpenGL one
// (COpenGLAusgabe, which needs the sheet's context current); the plain one draws nothing and
// names no list, so that drawings compile without a context.
#pragma once

#include "core/ScopedInstall.h"
#include "geometry/areas/FlaecheTextur.h"
#include "platform/base/String.h"

class CFlaeche;

class CGLAusgabe : public CInstallierbar<CGLAusgabe>
{
public:
    virtual ~CGLAusgabe() = default;
    // A new list name, 0 when none can be had.
    virtual unsigned GenLists() { return 0; }
    virtual void DeleteList(unsigned /*nListe*/) {}
    // Compiles (without running) what follows into the list until EndList.
    virtual void NewList(unsigned /*nListe*/) {}
    virtual void EndList() {}
    virtual void CallList(unsigned /*nListe*/) {}
    virtual void PushMatrix() {}
    virtual void PopMatrix() {}
    virtual void Color4f(float /*r*/, float /*g*/, float /*b*/, float /*a*/) {}
    // The area, moved by the offset, as a textured polygon with the texture bound last.
    virtual void ZeichneFlaeche(const CFlaeche& /*flaeche*/, const STextur& /*textur*/,
                                const CPunkt& /*versatz*/)
    {
    }
};

// The OpenGL calls into the current context.
class COpenGLAusgabe : public CGLAusgabe
{
public:
    unsigned GenLists() override;
    void DeleteList(unsigned nListe) override;
    void NewList(unsigned nListe) override;
    void EndList() override;
    void CallList(unsigned nListe) override;
    void PushMatrix() override;
    void PopMatrix() override;
    void Color4f(float r, float g, float b, float a) override;
    void ZeichneFlaeche(const CFlaeche& flaeche, const STextur& textur, const CPunkt& versatz) override;
};

// The texture set of an OpenGL sheet: binds a texture by the id of its name table, or by file
// name (loaded on first use, then kept).
class CGLTexturen
{
public:
    virtual ~CGLTexturen() = default;
    virtual void BindeId(int nId) = 0;
    virtual void BindeDatei(const CString& strDatei) = 0;
    virtual BOOL DateiVorhanden(const CString& strDatei) const = 0;
};
