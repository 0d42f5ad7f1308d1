// Brackets a statement that gcc 12 wrongly reports under -Wrestrict: a short literal joined to a
// temporary std::string ("x" + std::to_string(n)), whose inlined insert it takes for an overlapping
// copy when optimising. Other compilers do not see it.
#pragma once

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#define QUIET_RESTRICT_BEGIN _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define QUIET_RESTRICT_END _Pragma("GCC diagnostic pop")
#else
#define QUIET_RESTRICT_BEGIN
#define QUIET_RESTRICT_END
#endif
