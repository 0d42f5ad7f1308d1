// The executable's need of the C library version that applies packed relative relocations.
//
// A Release link packs the relative relocations (DT_RELR, see src/app/CMakeLists.txt). Only a C
// library that defines the version GLIBC_ABI_DT_RELR applies them; lld 14 does not add the need of
// that version by itself, so this reference does: an older C library then refuses to load the game,
// naming the version, instead of running it with its pointers unrelocated.
extern "C" const char tessaly_glibc_abi_dt_relr[];
__asm__(".symver tessaly_glibc_abi_dt_relr, GLIBC_ABI_DT_RELR@GLIBC_ABI_DT_RELR");
[[gnu::used]] static const void* const needsPackedRelocations = tessaly_glibc_abi_dt_relr;
