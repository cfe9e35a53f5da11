VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "百钱百鸡"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   1860
      Left            =   480
      TabIndex        =   0
      Top             =   480
      Width           =   1935
   End
   Begin VB.CommandButton Command1 
      Caption         =   "求解"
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
    Dim x As Integer, y As Integer, z As Integer
    Open App.Path & "\out4.txt" For Output As #1
    For x = 0 To 20
        For y = 0 To 33
            z = 100 - x - y
            If z Mod 3 = 0 And 5 * x + 3 * y + z \ 3 = 100 Then
                List1.AddItem x & "," & y & "," & z
                Print #1, x & "," & y & "," & z
            End If
        Next y
    Next x
    Close #1
End Sub
