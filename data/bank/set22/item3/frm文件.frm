VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "亲密数"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   1320
      Left            =   480
      TabIndex        =   0
      Top             =   480
      Width           =   1815
   End
   Begin VB.TextBox Text1 
      Height          =   375
      Left            =   480
      TabIndex        =   1
      Text            =   ""
      Top             =   2160
      Width           =   1815
   End
   Begin VB.CommandButton Command1 
      Caption         =   "查找"
      Height          =   495
      Left            =   2880
      TabIndex        =   2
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

Private Function yinzihe(ByVal n As Integer) As Integer
    Dim i As Integer, s As Integer
    s = 0
    For i = 1 To n \ 2
        If n Mod i = 0 Then s = ?
    Next i
    yinzihe = s
End Function

Private Sub Command1_Click()
    Dim a As Integer, b As Integer, s As Integer
    s = 0
    For a = 2 To 1999
        b = ?
        If b > a And b < 2000 Then
            If ? Then
                List1.AddItem a & "," & b
                s = s + a + b
            End If
        End If
    Next a
    Text1.Text = s
    putdata "out3.txt", s
End Sub
