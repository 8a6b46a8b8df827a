#pragma once
// Calling convention of every entry the host offers and every callback the
// plug-in hands to the host. Natively there is only one convention.

#if defined(_WIN32) && defined(__i386__)
#define HOSTCALL __stdcall
#else
#define HOSTCALL
#endif
