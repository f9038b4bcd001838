#include "drawings/drawing/GLAusgabe.h"

#include <GL/gl.h>

unsigned COpenGLAusgabe::GenLists()
{
    return glGenLists(1);
}

void COpenGLAusgabe::DeleteList(unsigned nListe)
{
    glDeleteLists(nListe, 1);
}

void COpenGLAusgabe::NewList(unsigned nListe)
{
    glNewList(nListe, GL_COMPILE);
}

void COpenGLAusgabe::EndList()
{
    glEndList();
}

void COpenGLAusgabe::CallList(unsigned nListe)
{
    glCallList(nListe);
}

void COpenGLAusgabe::PushMatrix()
{
    glPushMatrix();
}

void COpenGLAusgabe::PopMatrix()
{
    glPopMatrix();
}

void COpenGLAusgabe::Color4f(float r, float g, float b, float a)
{
    glColor4f(r, g, b, a);
}

void COpenGLAusgabe::ZeichneFlaeche(const CFlaeche& flaeche, const STextur& textur, const CPunkt& versatz)
{
    glPushMatrix();
    glTranslated(versatz.x, versatz.y, versatz.z);
    COpenGLTexturZiel ziel;
    ZeichneTexturiert(flaeche, textur, ziel);
    glPopMatrix();
}
