// The OpenGL entry points of the desktop backend (libepoxy resolves them at run time).
#pragma once
#include <epoxy/gl.h>
