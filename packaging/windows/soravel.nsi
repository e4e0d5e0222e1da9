; The setup program of the Windows build (scripts/windows makes it):
;   makensis -DVERSION=2003.02 -DDEPLOY=<folder to ship> -DOUTFILE=<setup.exe> soravel.nsi
; with soravel.ico and uninstall.nsh beside this file: uninstall.nsh deletes
; each shipped file and folder by name (written by the script), so that the
; uninstaller removes what was installed and nothing a user put beside it.
; For every user of the machine (per-machine), in the 64-bit program folder.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!define APP "Soravel"
!define PROGID "Soravel.Lecon"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Soravel"

Name "${APP}"
Caption "Installation de ${APP} ${VERSION}"
UninstallCaption "Désinstallation de ${APP}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
Icon "soravel.ico"
UninstallIcon "soravel.ico"
BrandingText "${APP} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1036 "ProductName" "${APP}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de ${APP}"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "${APP}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles
LoadLanguageFile "${NSISDIR}\Contrib\Language files\French.nlf"

Section
  SetRegView 64
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${DEPLOY}/*"
  File "soravel.ico"
  WriteUninstaller "$INSTDIR\desinstaller.exe"

  ; The Start menu's entry, for every user.
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\soravel.exe" "" "$INSTDIR\soravel.ico" 0 SW_SHOWNORMAL "" \
    "Simulations interactives de physique et de chimie pour le lycée"

  ; Lessons (.soravel) open with the suite and show its icon.
  WriteRegStr HKLM "Software\Classes\.soravel" "" "${PROGID}"
  WriteRegStr HKLM "Software\Classes\${PROGID}" "" "Leçon Soravel"
  WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\soravel.ico"
  WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\soravel.exe" "%1"'

  ; Programs and Features.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${APP}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\soravel.ico"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\desinstaller.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\desinstaller.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; The shell shows the new file kind's icon without a restart.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetRegView 64
  SetShellVarContext all
  Delete "$SMPROGRAMS\${APP}.lnk"
  ReadRegStr $0 HKLM "Software\Classes\.soravel" ""
  StrCmp $0 "${PROGID}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.soravel"
  DeleteRegKey HKLM "Software\Classes\${PROGID}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  !include "uninstall.nsh"
  Delete "$INSTDIR\soravel.ico"
  Delete "$INSTDIR\desinstaller.exe"
  RMDir "$INSTDIR"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
