VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "整除"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   2400
      Left            =   480
      TabIndex        =   0
      Top             =   360
      Width           =   1815
   End
   Begin VB.CommandButton Command1 
      Caption         =   "查找"
      Height          =   495
      Left            =   2880
      TabIndex        =   1
      Top             =   1200
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Command1_Click()
    Dim x As Integer, t As Integer, s As Integer, n As Integer, i As Integer
    Open App.Path & "\in.txt" For Input As #1
    n = 0
    For i = 1 To 100
        Input #1, x
        s = 0
        t = x
        Do While t > 0
            s = s + t Mod 10
            t = t \ 10
        Loop
        If x Mod s = 0 Then
            n = n + 1
            List1.AddItem x
        End If
    Next i
    Close #1
    putdata "out3.txt", n
End Sub
