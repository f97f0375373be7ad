// Stands in for the WebRTC DLL's file in the Windows smoke run only: it is not WebRTC. Every
// name the bridge imports from that DLL is exported from this one function, which reports the
// call and ends the process, so the smoke run fails if anything reaches WebRTC.
#include <windows.h>

#include <cstdio>

extern "C" void webrtcPlaceholderCalled() {
  std::fputs("smoke: FAILED: the WebRTC placeholder was called (WebRTC is not available here)\n",
             stderr);
  std::fflush(stderr);
  ExitProcess(70);
}
